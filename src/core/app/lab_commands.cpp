// The "文件操作" menu: clear view, load, save, restore the previous run, exit.
// None of them may lose the lab: a file that cannot be read, written or is not
// a lab is reported and leaves the store, the canvas and the caption as they were.

#include "app/instance_lock.hpp"
#include "app/main_shell.hpp"
#include "store/lab_file.hpp"
#include "text/slice.hpp"
#include "topology/canvas_layout.hpp"

namespace pw {

namespace {

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

void MainShell::clearView() {
    for (int i = 0; i < Canvas::kControlCount; ++i) canvas_.setVisible(i, false);
    const IoResult removed = store_->deleteFile();
    if (!removed.ok)
        platform_.dialogs.message("无法删除 " + store_->path() + "：" + removed.error);
    canvas_.setVisible(Canvas::kStatusBar, true);
    // Hiding and showing the window again repaints it whole and resets the consoles.
    formShow();
    if (view_)
        view_->repaintRequested();
    drawLinks();
}

bool MainShell::replaceStoreFrom(const std::string& path, const std::string& failureIntro) {
    // A file far larger than any lab is refused before it is read.
    if (const auto size = platform_.files.sizeOf(path); size && *size > kLargestLabFile) {
        platform_.dialogs.message(failureIntro + path + "：" + std::string(kTooLargeForALab) +
                                  "，这不是实验文件。");
        return false;
    }
    std::string error;
    const auto content = platform_.files.readAll(path, &error);
    if (!content) {
        platform_.dialogs.message(failureIntro + path + "：" + error);
        return false;
    }
    if (const auto reason = notALabReason(*content)) {
        platform_.dialogs.message(failureIntro + path + "：" + *reason + "，这不是实验文件。");
        return false;
    }
    const IoResult replaced = store_->replaceContent(*content);
    if (!replaced.ok) {
        platform_.dialogs.message(failureIntro + path + "：" + store_->path() + " 无法写入：" +
                                  replaced.error);
        return false;
    }
    return true;
}

void MainShell::applyLoadedLayout() {
    const auto skipped = loadp(*store_, canvas_);
    formShow();
    canvasRedraw();
    loadp(*store_, canvas_);
    canvas_.setVisible(Canvas::kStatusBar, true);
    if (!skipped.empty()) {
        platform_.dialogs.message("布局中以下条目不是两个十进制整数，相应的控件保持原样：" +
                                  joined(skipped));
    }
}

void MainShell::loadLab() {
    const auto path = platform_.dialogs.openFileName();
    if (!path)
        return;
    if (!replaceStoreFrom(*path, "无法装入文件 "))
        return;
    state_.labName = fileNameOf(*path);
    state_.loadedLab = state_.labName;
    // The file as the user chose it, wherever it lies.
    setCaption(*path);
    applyLoadedLayout();
}

void MainShell::saveLab() {
    savep(*store_, canvas_);
    const auto path = platform_.dialogs.saveFileName();
    if (!path)
        return;
    // The running program's own files are never replaced by a lab.
    for (const auto own : {kStoreFileName, kBackupFileName, kLockFileName}) {
        if (platform_.files.sameFile(*path, programFile(own))) {
            platform_.dialogs.message("无法保存到 " + *path + "：这是程序正在使用的文件 " +
                                      std::string(own) + "，请另选文件名。");
            return;
        }
    }
    const IoResult saved = copyOutLab(*store_, *path);
    if (!saved.ok)
        platform_.dialogs.message("无法保存到 " + *path + "：" + saved.error);
    canvasRedraw();
}

void MainShell::restoreLab() {
    if (!replaceStoreFrom(programFile(kBackupFileName), "无法恢复上次操作 "))
        return;
    applyLoadedLayout();
}

void MainShell::exitLab() {
    backUpAndClose();
}

bool MainShell::requestClose() {
    if (closed_)
        return true;
    return backUpAndClose();
}

bool MainShell::backUpAndClose() {
    savep(*store_, canvas_);
    const std::string backup = programFile(kBackupFileName);
    const IoResult copied = copyOutLab(*store_, backup);
    if (!copied.ok) {
        // The lab is then only in sim.ini, or after a failed write only in
        // memory: keep it and stay open.
        const std::string where =
            store_->behindOnDisk()
                ? "。实验只保留在程序中，sim.ini 中是出错前的内容；程序没有退出，"
                  "请先用“保存文件”把实验另存到其他磁盘或文件夹。"
                : "。实验仍在 sim.ini 中，程序没有退出；请先用“保存文件”另存。";
        platform_.dialogs.message("无法备份到 " + backup + "：" + copied.error + where);
        return false;
    }
    store_->deleteFile();
    closed_ = true;
    if (view_)
        view_->closeRequested();
    return true;
}

}  // namespace pw
