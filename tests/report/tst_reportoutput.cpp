// Where --output puts the report: a regular file is replaced whole or left
// as it was, anything else is written to and stays what it is.
#include "report/ReportOutput.h"
#include "ReportProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using report::ReportOutput;
using reporttesting::contentOf;
using reporttesting::namesIn;

namespace {

// Prepared files get this uid and gid so that an owner kept after replacement can be told apart
// from root, which runs the test.
constexpr uid_t kNobody = 65534;
// The content of files that exist before the report is written. Rows compare against it to tell
// kept from replaced.
const QByteArray kOld = "the report of the day before\n";

// With followLink false, lstat reports the link itself. The struct is zero-initialised, so a
// failed call returns all fields as 0 rather than garbage.
struct stat statusOf(const QByteArray &path, bool followLink = true)
{
    struct stat status {};
    (followLink ? ::stat : ::lstat)(path.constData(), &status);
    return status;
}

// fchmod runs after open because open's mode is masked by umask and only applies on creation.
// fchown sets both uid and gid to owner. Any failing step makes the result false, and the && chain
// skips the steps after it.
bool writeFile(const QByteArray &path, const QByteArray &text, mode_t mode, uid_t owner)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    const bool written = descriptor >= 0 && ::write(descriptor, text.constData(), size_t(text.size())) == text.size()
        && ::fchmod(descriptor, mode) == 0 && ::fchown(descriptor, owner, owner) == 0;
    ::close(descriptor);
    return written;
}

// One output target: set up in the folder, then asked what became of it.
struct Target {
    // This is the path handed to ReportOutput::open, which may be a link, a device or a /dev/fd
    // entry.
    QByteArray path;              // what --output names
    // Returns the labels of failed expectations, joined by spaces.
    std::function<QString()> check; // empty when all is as it should be
    // This runs when targets() returns, even after a failed check, to release what the setup holds
    // open.
    std::function<void()> cleanUp = [] {};
};
using MakeTarget = std::function<Target(const QByteArray &folder, const QByteArray &report)>;

// Each failed expectation adds its label and a space, so a chain of expect calls with + yields an
// empty string only when every one holds, for example "mode owner " when two fail.
QString expect(bool holds, const QString &what)
{
    return holds ? QString() : what + QLatin1Char(' ');
}

} // namespace

// MakeTarget must be a registered metatype to serve as a QTest column type.
Q_DECLARE_METATYPE(MakeTarget)

class TestReportOutput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every row needs root, so the whole case stops here without it.
    void initTestCase();
    void targets_data();
    void targets();
};

void TestReportOutput::initTestCase()
{
    // Owners and the small full disk need root, which the test command has here and in CI.
    QVERIFY2(::geteuid() == 0, "run as root: the cases change owners and mount a small file system");
}

void TestReportOutput::targets_data()
{
    // Each row sets up its target lazily from the row's temporary folder and report.
    QTest::addColumn<MakeTarget>("makeTarget");
    // When not empty, this must end the error description.
    QTest::addColumn<QString>("failure"); // empty: the report is written

    // A new file is expected to get 0666 minus the umask, for example 0644 under umask 022.
    QTest::newRow("new file, made as any new file")
        << MakeTarget([](const QByteArray &folder, const QByteArray &report) {
               const QByteArray path = folder + "/report.json";
               return Target{path, [=]() -> QString {
                                 // umask has no read-only form, so it is set to 0 and at once
                                 // restored to learn its value.
                                 const mode_t mask = ::umask(0);
                                 ::umask(mask);
                                 return expect(contentOf(path) == report, QStringLiteral("content"))
                                     + expect((statusOf(path).st_mode & 07777) == (0666 & ~mask), QStringLiteral("mode"));
                             }};
           })
        << QString();
    // A different inode proves the file was replaced by a new one rather than rewritten in place,
    // while mode 0640 and the kNobody owner must carry over.
    QTest::newRow("existing file: replaced, its owner and mode kept")
        << MakeTarget([](const QByteArray &folder, const QByteArray &report) {
               const QByteArray path = folder + "/report.json";
               writeFile(path, kOld, 0640, kNobody);
               const ino_t old = statusOf(path).st_ino;
               return Target{path, [=]() -> QString {
                                 const struct stat status = statusOf(path);
                                 return expect(contentOf(path) == report, QStringLiteral("content"))
                                     + expect(status.st_ino != old, QStringLiteral("replaced"))
                                     + expect((status.st_mode & 07777) == 0640, QStringLiteral("mode"))
                                     + expect(status.st_uid == kNobody && status.st_gid == kNobody, QStringLiteral("owner"));
                             }};
           })
        << QString();
    // lstat must still see a link, while the content and the kept owner are checked on the file it
    // names.
    QTest::newRow("symbolic link: the file it names is replaced, the link stays")
        << MakeTarget([](const QByteArray &folder, const QByteArray &report) {
               QDir(QFile::decodeName(folder)).mkpath(QStringLiteral("reports"));
               const QByteArray file = folder + "/reports/latest.json";
               const QByteArray link = folder + "/report.json";
               writeFile(file, kOld, 0644, kNobody);
               (void)::symlink("reports/latest.json", link.constData());
               return Target{link, [=]() -> QString {
                                 return expect(S_ISLNK(statusOf(link, false).st_mode), QStringLiteral("link"))
                                     + expect(contentOf(file) == report, QStringLiteral("content"))
                                     + expect(statusOf(file).st_uid == kNobody, QStringLiteral("owner"));
                             }};
           })
        << QString();
    // The name's bytes must reach the file system unchanged, so the folder must hold exactly that
    // one name and no re-encoded one.
    QTest::newRow("name that is no valid text: its bytes kept")
        << MakeTarget([](const QByteArray &folder, const QByteArray &report) {
               const QByteArray path = folder + "/ataskaita-\xE0\xFF.json";
               return Target{path,
                             [=]() -> QString {
                                 return expect(namesIn(folder) == QList<QByteArray>{"ataskaita-\xE0\xFF.json"},
                                               QStringLiteral("the one file"))
                                     + expect(contentOf(path) == report, QStringLiteral("content"));
                             },
                             [=] { ::unlink(path.constData()); }};
           })
        << QString();
    // The device must keep its number, inode and 0666 mode, so it must not be replaced by a
    // regular file.
    QTest::newRow("/dev/null: written to, stays the device")
        << MakeTarget([](const QByteArray &, const QByteArray &) {
               const struct stat before = statusOf("/dev/null");
               return Target{"/dev/null", [=]() -> QString {
                                 const struct stat after = statusOf("/dev/null");
                                 return expect(S_ISCHR(after.st_mode) && after.st_rdev == before.st_rdev
                                                   && after.st_ino == before.st_ino && (after.st_mode & 0777) == 0666,
                                               QStringLiteral("the device"));
                             }};
           })
        << QString();
    // The reader's open blocks until a writer opens the FIFO, so the reader runs on its own
    // thread, and check joins it once the output is gone.
    QTest::newRow("FIFO: the reader gets the report")
        << MakeTarget([](const QByteArray &folder, const QByteArray &report) {
               const QByteArray path = folder + "/report.fifo";
               ::mkfifo(path.constData(), 0600);
               // std::function needs copyable lambdas and std::thread cannot be copied, so the
               // thread and the buffer are shared through shared_ptr.
               auto received = std::make_shared<QByteArray>();
               auto reader = std::make_shared<std::thread>([path, received] {
                   QFile fifo(QFile::decodeName(path));
                   if (fifo.open(QIODevice::ReadOnly))
                       *received = fifo.readAll();
               });
               return Target{path,
                             [=]() -> QString {
                                 reader->join();
                                 return expect(*received == report, QStringLiteral("received"))
                                     + expect(S_ISFIFO(statusOf(path).st_mode), QStringLiteral("still a FIFO"));
                             },
                             [=] {
                                 // A thread still joinable means check never joined it. A
                                 // non-blocking write-side open releases the reader's blocked open
                                 // so the thread can finish.
                                 if (reader->joinable()) { // the writer never opened it
                                     const int unblock = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                                     ::close(unblock);
                                     reader->join();
                                 }
                             }};
           })
        << QString();
    // Both folders name open descriptors, and each gets its own row.
    for (const char *streamFolder : {"/dev/fd/", "/proc/self/fd/"}) {
        QTest::addRow("stream %sN behind \">> log\": appended", streamFolder)
            << MakeTarget([streamFolder](const QByteArray &folder, const QByteArray &report) {
                   const QByteArray log = folder + "/verify.log";
                   writeFile(log, kOld, 0644, kNobody);
                   // The open append-mode descriptor stands in for a shell's ">> log". The report
                   // must land after kOld, in the same inode, not in a replacement.
                   const int stream = ::open(log.constData(), O_WRONLY | O_APPEND);
                   const ino_t old = statusOf(log).st_ino;
                   return Target{QByteArray(streamFolder) + QByteArray::number(stream),
                                 [=]() -> QString {
                                     return expect(contentOf(log) == kOld + report, QStringLiteral("appended"))
                                         + expect(statusOf(log).st_ino == old, QStringLiteral("the same file"));
                                 },
                                 [=] { ::close(stream); }};
               })
            << QString();
    }
    // The tmpfs holds 64 KiB while the report is 15 × 8192 = 122880 bytes, so the write fails. The
    // old file must stay intact, with no temporary file left beside it.
    QTest::newRow("full disk: fails, the old file as it was")
        << MakeTarget([](const QByteArray &folder, const QByteArray &) {
               const QByteArray disk = folder + "/small";
               QDir().mkpath(QFile::decodeName(disk));
               // A failed mount is not fatal here. check reports it as "mounted".
               const bool mounted = ::mount("tmpfs", disk.constData(), "tmpfs", 0, "size=64k") == 0;
               const QByteArray path = disk + "/report.json";
               writeFile(path, kOld, 0644, 0);
               return Target{path,
                             [=]() -> QString {
                                 return expect(mounted, QStringLiteral("mounted"))
                                     + expect(contentOf(path) == kOld, QStringLiteral("old file"))
                                     + expect(namesIn(disk) == QList<QByteArray>{"report.json"},
                                              QStringLiteral("nothing left beside it"));
                             },
                             [=] { ::umount(disk.constData()); }};
           })
        << QStringLiteral("No space left on device");
    // The device accepts the open but every write fails, and it must remain a character device.
    QTest::newRow("/dev/full: fails, stays the device")
        << MakeTarget([](const QByteArray &, const QByteArray &) {
               return Target{"/dev/full", []() -> QString {
                                 return expect(S_ISCHR(statusOf("/dev/full").st_mode), QStringLiteral("the device"));
                             }};
           })
        << QStringLiteral("No space left on device");
    // Opening fails, so only the failure text is checked and check has nothing to add.
    QTest::newRow("folder that does not exist: fails on opening")
        << MakeTarget([](const QByteArray &folder, const QByteArray &) {
               return Target{folder + "/no-such-folder/report.json", []() -> QString { return {}; }};
           })
        << QStringLiteral("No such file or directory");
}

void TestReportOutput::targets()
{
    QFETCH(MakeTarget, makeTarget);
    QFETCH(QString, failure);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Larger than the small disk, so that the write cannot fit.
    const QByteArray report = QByteArray("{\"checks\": []}\n").repeated(8192);
    const Target target = makeTarget(QFile::encodeName(folder.path()), report);
    // The guard runs cleanUp on every return, including the early return of a failed QVERIFY, so
    // FIFO threads and mounts are released.
    const auto cleanUp = qScopeGuard(target.cleanUp);

    platform::Status written;
    {
        ReportOutput output;
        written = output.open(target.path);
        // write runs only after a successful open, and written keeps whichever step failed first.
        if (written)
            written = output.write(report);
    }
    if (failure.isEmpty()) {
        QVERIFY2(written, qPrintable(written.description()));
    } else {
        QVERIFY(!written);
        // A failure must read as "cannot …", name the target path decoded from its bytes, and end
        // with the row's system error text.
        QVERIFY2(written.description().startsWith(QStringLiteral("cannot "))
                     && written.description().contains(QFile::decodeName(target.path))
                     && written.description().endsWith(failure),
                 qPrintable(written.description()));
    }
    // check runs whether or not the write failed, since failing rows also require the old target
    // to be left as it was.
    const QString wrong = target.check();
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("wrong: ") + wrong));
}

QTEST_GUILESS_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
