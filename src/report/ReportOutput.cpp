#include "ReportOutput.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace report {
namespace {

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray fileNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// A name for one of the process's open streams rather than for a file:
// /dev/stdout and /dev/stderr, and the descriptors' names under /dev/fd and
// /proc (the kernel links them to whatever the stream is, also to a file the
// shell opened for appending).
bool namesStream(const QByteArray &path)
{
    char resolved[PATH_MAX];
    const QByteArray folder = ::realpath(folderOf(path).constData(), resolved) ? QByteArray(resolved)
                                                                              : folderOf(path);
    const QByteArray name = folder + '/' + fileNameOf(path);
    static const QRegularExpression stream(QStringLiteral("^(/dev/std(in|out|err)|/proc/(self|thread-self|\\d+)(/task/\\d+)?/fd/\\d+)$"));
    return stream.match(QString::fromLocal8Bit(name)).hasMatch();
}

struct Target {
    QByteArray path;
    bool stream = false;
};

// The file that the name stands for: the end of its chain of links.
Target followLinks(const QByteArray &path)
{
    QByteArray current = path;
    for (int hop = 0; hop < 40; ++hop) {
        if (namesStream(current))
            return {current, true};
        char link[PATH_MAX];
        const ssize_t size = ::readlink(current.constData(), link, sizeof link);
        if (size < 0 || size_t(size) == sizeof link)
            return {current, false};
        const QByteArray target(link, size);
        current = target.startsWith('/') ? target : folderOf(current) + '/' + target;
    }
    return {current, false}; // a loop: opening it says so
}

} // namespace

ReportOutput::~ReportOutput()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
}

platform::Failure ReportOutput::failure(const char *what, int error) const
{
    return platform::Failure{QStringLiteral("cannot %1 %2: %3")
                                 .arg(QLatin1String(what), QFile::decodeName(m_path),
                                      QString::fromLocal8Bit(std::strerror(error)))};
}

platform::Status ReportOutput::open(const QByteArray &path)
{
    m_path = path;
    const Target target = followLinks(path);
    struct stat status {};
    const bool exists = ::stat(target.path.constData(), &status) == 0;
    if (target.stream || (exists && !S_ISREG(status.st_mode))) {
        m_descriptor = ::open(path.constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
        if (m_descriptor < 0)
            return failure("write", errno);
        return {};
    }

    // A file the user may not write is not replaced behind its back.
    if (exists && ::access(target.path.constData(), W_OK) != 0)
        return failure("write", errno);
    if (fileNameOf(target.path).size() > NAME_MAX)
        return failure("write", ENAMETOOLONG);
    const QByteArray folder = folderOf(target.path);
    for (int attempt = 0; m_descriptor < 0; ++attempt) {
        m_temporary = folder + "/.verify-report-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        // Created as any new file is (0666 less the umask), never through a link.
        m_descriptor = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && (errno != EEXIST || attempt == 100)) {
            const int error = errno;
            m_temporary.clear();
            return failure("write", error);
        }
    }
    if (exists) {
        // Owner first: a change of owner clears the set-id bits that the mode then puts back.
        if (::fchown(m_descriptor, status.st_uid, status.st_gid) != 0)
            (void)::fchown(m_descriptor, uid_t(-1), status.st_gid);
        (void)::fchmod(m_descriptor, status.st_mode & 07777);
    }
    m_target = target.path;
    return {};
}

platform::Status ReportOutput::write(const QByteArray &text)
{
    platform::Status written = writeAll(text);
    if (!written && !m_temporary.isEmpty()) { // the old file stays, and nothing beside it
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
    return written;
}

platform::Status ReportOutput::writeAll(const QByteArray &text)
{
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t written = ::write(m_descriptor, text.constData() + done, size_t(text.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failure("write", errno);
        done += written;
    }
    if (replaces() && ::fsync(m_descriptor) != 0)
        return failure("write", errno);
    const int closed = ::close(m_descriptor);
    m_descriptor = -1;
    if (closed != 0 && errno != EINTR)
        return failure("write", errno);
    if (!replaces())
        return {};
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return failure("replace", errno);
    m_temporary.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

} // namespace report
