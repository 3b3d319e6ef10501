#pragma once
// --share DIR: the share qov$ of server NAME is the folder DIR/NAME, so scripts
// check submissions without a server. A server without a folder is unreachable.

#include <string>

#include "classroom/homework_share.hpp"

namespace pw::cli {

class FolderShare : public HomeworkShare {
  public:
    explicit FolderShare(std::string folder) : folder_(std::move(folder)) {}
    void put(const std::string& server, const std::string& fileName, std::string content,
             std::function<void(IoResult)> done) override;

  private:
    std::string folder_;
};

}  // namespace pw::cli
