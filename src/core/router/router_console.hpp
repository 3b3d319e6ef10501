#pragma once
// The router console (TForm1): the router/switch line editor with the router's
// break into the ROM monitor, and the RouterDispatcher on its execution timer.

#include <memory>

#include "console/cli_console.hpp"
#include "router/image_download.hpp"
#include "router/router_globals.hpp"
#include "store/config_store.hpp"

namespace pw {

class RouterConsole : public CliConsole {
  public:
    explicit RouterConsole(ConsoleSession& session);
    ~RouterConsole() override;

    RouterGlobals& routerGlobals() { return router_; }
    // The image download and its progress timer (Timer2).
    ImageDownload& download() { return *download_; }
    ConfigStore& store();

  protected:
    void breakKey() override;
    void execute() override;

  private:
    RouterGlobals router_;
    std::unique_ptr<ImageDownload> download_;
};

}  // namespace pw
