#include "smb_copy.hpp"

#include <fcntl.h>
#include <libsmbclient.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "classroom/homework_share.hpp"

namespace pw {

namespace {

// Guest: the user "guest" without a password; a server that refuses it is
// tried anonymously.
void guestAuth(SMBCCTX* /*ctx*/, const char* /*server*/, const char* /*share*/, char* /*workgroup*/,
               int /*workgroupLength*/, char* user, int userLength, char* password,
               int passwordLength) {
    std::snprintf(user, static_cast<std::size_t>(userLength), "%s", "guest");
    if (passwordLength > 0)
        password[0] = '\0';
}

// What went wrong, then what the student can do about it.
std::string reason(int err) {
    switch (err) {
        case ECONNREFUSED:
            return "服务器拒绝连接，它没有运行文件共享；请老师打开共享 qov$ 后再提交";
        case ETIMEDOUT:
            return "服务器没有回应；请检查网络连接后再提交，或请老师检查服务器";
        case ENOENT:
            return "服务器上没有共享 qov$；请老师按说明打开共享后再提交";
        case EACCES:
        case EPERM:
            return "服务器不允许写入；请老师检查共享 qov$ 的写入权限";
        case EHOSTUNREACH:
        case ENETUNREACH:
            return "网络上找不到服务器；请检查网络连接后再提交";
        case ENOSPC:
        case EDQUOT:
            return "服务器的磁盘已满；请告诉老师";
        default:
            return "连接服务器失败（" + std::string(std::strerror(err)) +
                   "）；请稍后再提交，或请老师检查服务器";
    }
}

// libsmbclient says only "invalid argument" for a name it cannot resolve: ask first.
bool resolves(const std::string& server) {
    const std::string host = server.substr(0, server.find(':'));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return false;
    ::freeaddrinfo(found);
    return true;
}

struct ContextDeleter {
    void operator()(SMBCCTX* ctx) const { smbc_free_context(ctx, 1); }
};

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string smbUrl(const std::string& server, const std::string& fileName) {
    std::string encoded;
    for (const char ch : fileName) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return "smb://" + server + "/" + std::string(kShareName) + "/" + encoded;
}

IoResult copyToSmbShare(const std::string& server, const std::string& fileName,
                        const std::string& content, int timeoutMs) {
    // A context of its own for every copy: libsmbclient keeps no state between copies
    // and the thread that copies is the only one using it.
    if (!resolves(server))
        return IoResult::failure(
            "找不到服务器 " + server +
            "（这个名字在网络上查不到）；请检查网络连接，或请老师重新宣布服务器");
    std::unique_ptr<SMBCCTX, ContextDeleter> ctx(smbc_new_context());
    if (!ctx)
        return IoResult::failure(reason(errno));
    smbc_setDebug(ctx.get(), 0);
    smbc_setTimeout(ctx.get(), timeoutMs);
    smbc_setFunctionAuthDataWithContext(ctx.get(), guestAuth);
    smbc_setOptionNoAutoAnonymousLogin(ctx.get(), 0);
    if (!smbc_init_context(ctx.get())) {
        const int err = errno;
        // smbc_init_context frees nothing on failure; the deleter still owns the context.
        return IoResult::failure("SMB 客户端无法启动：" + reason(err));
    }
    const std::string url = smbUrl(server, fileName);
    SMBCFILE* file =
        smbc_getFunctionOpen(ctx.get())(ctx.get(), url.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file)
        return IoResult::failure(reason(errno));
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = smbc_getFunctionWrite(ctx.get())(ctx.get(), file, content.data() + done,
                                                           content.size() - done);
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            smbc_getFunctionClose(ctx.get())(ctx.get(), file);
            return IoResult::failure(reason(err));
        }
        done += static_cast<std::size_t>(n);
    }
    if (smbc_getFunctionClose(ctx.get())(ctx.get(), file) < 0)
        return IoResult::failure(reason(errno));
    return IoResult::success();
}

}  // namespace pw
