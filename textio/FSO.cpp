/*
 * Loads a text file as CP936 into UTF-16 and saves text through a TextStream in a chosen charset,
 * gb2312 when none is set. OpenFile reads the bytes directly with POSIX calls. SaveFile goes
 * through the TextStream built from the FileOps given to the constructor. Both return false on
 * failure and then set strErrorInfo to the display path, a fixed message and the reason.
 */
#include "textio/FSO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Charset.h"
#include "platform/Cp936.h"
#include "platform/UniqueFd.h"

namespace rewrix::textio {
namespace {

std::u16string FromUtf8(const std::string& text) {
    return platform::Charset::Utf8().Decode(text);
}

// The whole file in one read of its length; false and a description on failure.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::u16string& why) {
    // Non-blocking, so that a pipe or a device in place of the file is refused
    // below instead of waiting for a writer forever; regular files ignore it.
    const platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) {
        why = FromUtf8(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        why = FromUtf8(std::strerror(errno));
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        why = FromUtf8(std::strerror(EISDIR));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = u"不是普通文件";
        return false;
    }
    // An empty file counts as a failure, not as empty text.
    if (info.st_size == 0) {
        why = u"文件为空";
        return false;
    }
    // Reads at most st_size bytes: a file that grows after fstat is cut at that size, and one that
    // shrinks ends at the first zero-byte read.
    bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal before any data arrives is retried.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            why = FromUtf8(std::strerror(errno));
            return false;
        }
        if (n == 0) {
            break; // the file shrank while we read it: keep what is there
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

} // namespace

FSO::FSO() : FSO(platform::FileOps::System()) {}

FSO::FSO(platform::FileOps& ops) : objStream(std::make_unique<platform::TextStream>(ops)) {}

FSO::~FSO() = default;

bool FSO::OpenFile(const std::filesystem::path& FileName) {
    std::string bytes;
    std::u16string why;
    bool ok = false;
    try {
        // Anything thrown while reading or decoding, such as a failed allocation of the buffer, is
        // reported as the reason instead of propagating.
        ok = ReadWholeFile(FileName, bytes, why);
        if (ok) {
            strFileText = platform::DecodeCp936(bytes);
        }
    } catch (const std::exception& e) {
        ok = false;
        why = FromUtf8(e.what());
    }
    if (!ok) {
        strErrorInfo = DisplayPath(FileName) + u"打开失败！错误信息:" + why;
    }
    return ok;
}

bool FSO::SaveFile(const std::filesystem::path& FileName, const std::u16string& strFileBody) {
    // With no stream this returns false without setting strErrorInfo.
    if (!objStream) {
        return false;
    }
    platform::TextStream& stream = *objStream;
    bool ok = false;
    try {
        ok = stream.SetCharset(strCoding.empty() ? u"gb2312" : strCoding);
        if (ok) {
            stream.Open();
            stream.WriteText(strFileBody);
            ok = stream.SaveToFile(FileName);
        }
    } catch (const std::exception& e) {
        ok = false;
        strErrorInfo = DisplayPath(FileName) + u"保存失败！错误信息:" + FromUtf8(e.what());
        // The stream is closed on every path, including this one.
        stream.Close();
        return false;
    }
    if (!ok) {
        strErrorInfo = DisplayPath(FileName) + u"保存失败！错误信息:" + stream.Description();
    }
    stream.Close();
    return ok;
}

std::u16string DisplayPath(const std::filesystem::path& path) {
    // The native path bytes are decoded as UTF-8 for messages.
    return FromUtf8(path.native());
}

} // namespace rewrix::textio
