// The web browser component in a window: a page's dialogs show one at a
// time, a page that asks again and again can be stopped, and the context
// menu offers only what works in a confined page.
#include "platform/WebBrowser.h"
#include "support/LoopbackHttpServer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using testsupport::LoopbackHttpServer;

namespace {

// The engine's first page starts its processes; on a busy machine that takes a while.
constexpr int kLoadTimeoutMs = 60'000;

LoopbackHttpServer::Response html(const QByteArray &body)
{
    return LoopbackHttpServer::document("<!DOCTYPE html><html><head><title>laukiama</title></head><body style='margin:0'>"
                                            + body + "</body></html>",
                                        "text/html; charset=utf-8");
}

// Answers the dialogs that open, as a person would: it looks every 50 ms at
// what is open, notes it, and lets the test's rule press the buttons.
class DialogWatcher : public QObject {
public:
    using Rule = std::function<void(QDialog *dialog, int index)>;

    explicit DialogWatcher(Rule rule)
        : m_rule(std::move(rule))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogWatcher::look);
        m_timer.start(50);
    }

    int seen() const { return m_seenCount; }
    int mostOpenAtOnce() const { return m_mostOpen; }
    QList<QDialog *> open() const
    {
        QList<QDialog *> dialogs;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
                dialogs.append(dialog);
        }
        return dialogs;
    }

private:
    void look()
    {
        const QList<QDialog *> dialogs = open();
        m_mostOpen = std::max(m_mostOpen, int(dialogs.size()));
        for (QDialog *dialog : dialogs) {
            // A dialog gone frees its address for the next one, which is new all the same.
            if (!m_indices.contains(dialog) || !m_indices.value(dialog).first) {
                m_indices.insert(dialog, {dialog, m_seenCount});
                ++m_seenCount;
            }
            m_rule(dialog, m_indices.value(dialog).second);
        }
    }

    Rule m_rule;
    QTimer m_timer;
    QHash<QDialog *, QPair<QPointer<QDialog>, int>> m_indices; // in the order they came
    int m_seenCount = 0;
    int m_mostOpen = 0;
};

// Clicks at the centre of the control, as the mouse does.
void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void pressOk(QDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QAbstractButton *ok = buttons->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    click(ok);
}

// The check box found by its accessible name, as a screen reader finds it.
QCheckBox *checkBoxNamed(QDialog *dialog, const QString &name)
{
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        if (accessible && accessible->text(QAccessible::Name) == name)
            return box;
    }
    return nullptr;
}

const QString kStopDialogs = QStringLiteral("Prevent this page from creating additional dialogs");

} // namespace

class TestBrowserPageDialogs : public QObject {
    Q_OBJECT

public:
    static void initMain() { platform::WebBrowser::prepareApplication(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aPageThatAsksAgainCanBeStopped_data();
    void aPageThatAsksAgainCanBeStopped();
    void twoPagesDialogsComeOneAtATime();
    void contextMenuOffersOnlyWhatWorks_data();
    void contextMenuOffersOnlyWhatWorks();

private:
    platform::WebBrowser *makeBrowser(const QPoint &place);
    void load(platform::WebBrowser *browser, const QByteArray &path);

    LoopbackHttpServer m_http;
    std::unique_ptr<QWidget> m_window;
};

void TestBrowserPageDialogs::initTestCase()
{
    // Each loop asks 40 times and then names what its questions returned.
    m_http.setResponse("/alerts", html("<script>for (let i = 0; i < 40; ++i) alert('klausimas ' + i);"
                                       "document.title = 'baigta';</script>"));
    m_http.setResponse("/confirms", html("<script>let yes = 0; for (let i = 0; i < 40; ++i) yes += confirm('ar ' + i);"
                                         "document.title = 'baigta ' + yes;</script>"));
    m_http.setResponse("/prompts", html("<script>let answers = []; for (let i = 0; i < 40; ++i) "
                                        "answers.push(prompt('kas ' + i, 'numatyta'));"
                                        "document.title = 'baigta ' + answers.filter(a => a !== null).join(',');</script>"));
    m_http.setResponse("/one-alert", html("<script>alert('pirmas'); document.title = 'baigta';</script>"));
    m_http.setResponse("/links", html("<a href='/one-alert' style='display:block;height:200px'>nuoroda</a>"
                                      "<img alt='paveikslas' style='display:block;width:200px;height:200px' "
                                      "src='data:image/svg+xml,%3Csvg xmlns=%22http://www.w3.org/2000/svg%22 "
                                      "width=%22200%22 height=%22200%22%3E%3Crect width=%22200%22 height=%22200%22 "
                                      "fill=%22red%22/%3E%3C/svg%3E'>"
                                      "<p style='height:400px'>tekstas</p>"
                                      "<script>document.title = 'baigta';</script>"));
}

void TestBrowserPageDialogs::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 500);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestBrowserPageDialogs::cleanup()
{
    m_window.reset();
}

platform::WebBrowser *TestBrowserPageDialogs::makeBrowser(const QPoint &place)
{
    platform::Result<platform::WebBrowser *> created = platform::WebBrowser::create(m_window.get());
    if (!created) {
        qWarning("%s", qPrintable(created.description()));
        return nullptr;
    }
    platform::WebBrowser *browser = created.value();
    browser->setGeometry(QRect(place, QSize(440, 480)));
    browser->show();
    return browser;
}

// Every page here ends its script by naming itself "baigta…".
void TestBrowserPageDialogs::load(platform::WebBrowser *browser, const QByteArray &path)
{
    QVERIFY(browser->navigate(m_http.url(path)));
    QTRY_VERIFY_WITH_TIMEOUT(browser->title().startsWith(QStringLiteral("baigta")), kLoadTimeoutMs);
}

void TestBrowserPageDialogs::aPageThatAsksAgainCanBeStopped_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("title");
    // Two were shown and answered OK; the other 38 were cancelled at once.
    QTest::newRow("alert") << QByteArray("/alerts") << QStringLiteral("baigta");
    QTest::newRow("confirm") << QByteArray("/confirms") << QStringLiteral("baigta 2");
    QTest::newRow("prompt") << QByteArray("/prompts") << QStringLiteral("baigta numatyta,numatyta");
}

void TestBrowserPageDialogs::aPageThatAsksAgainCanBeStopped()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, title);
    platform::WebBrowser *browser = makeBrowser({0, 0});
    QVERIFY(browser);
    QSignalSpy answered(browser, &platform::WebBrowser::dialogAnswered);

    // The first dialog is the engine's own and has no way to stop the page;
    // the second has one, and the person takes it.
    bool firstHadTheChoice = true;
    DialogWatcher watcher([&](QDialog *dialog, int index) {
        QCheckBox *stop = checkBoxNamed(dialog, kStopDialogs);
        if (index % 2 == 0)
            firstHadTheChoice = stop != nullptr;
        else if (stop)
            click(stop);
        else
            return; // left open: the page would go on asking
        pressOk(dialog);
    });
    load(browser, path);
    QCOMPARE(browser->title(), title);
    QCOMPARE(watcher.seen(), 2);
    QCOMPARE(watcher.mostOpenAtOnce(), 1);
    QVERIFY(!firstHadTheChoice);
    QCOMPARE(answered.count(), 38);
    QCOMPARE(answered.last().at(1).toString().right(3), QStringLiteral(" 39"));

    // Sent to the page again by the program, the page asks anew.
    QVERIFY(browser->navigate(QStringLiteral("about:blank")));
    QTRY_COMPARE_WITH_TIMEOUT(browser->url(), QUrl(QStringLiteral("about:blank")), kLoadTimeoutMs);
    load(browser, path);
    QCOMPARE(browser->title(), title);
    QCOMPARE(watcher.seen(), 4);
    QVERIFY(!firstHadTheChoice);
}

void TestBrowserPageDialogs::twoPagesDialogsComeOneAtATime()
{
    platform::WebBrowser *first = makeBrowser({0, 0});
    platform::WebBrowser *second = makeBrowser({450, 0});
    QVERIFY(first && second);
    QSignalSpy answered(second, &platform::WebBrowser::dialogAnswered);

    // The first page's dialog stays open a while, and the second page (of
    // another site, so in a process of its own) asks for one meanwhile: it
    // waits for the first to close, or is answered at once; it never opens
    // over it.
    const QString secondAddress = m_http.url("/one-alert").replace(u"127.0.0.1"_s, u"localhost"_s);
    QElapsedTimer firstOpen;
    DialogWatcher watcher([&](QDialog *dialog, int index) {
        if (index == 0) {
            if (!firstOpen.isValid()) {
                firstOpen.start();
                QVERIFY(second->navigate(secondAddress));
            }
            if (!firstOpen.hasExpired(3000))
                return;
        }
        pressOk(dialog);
    });
    load(first, "/one-alert");
    QTRY_COMPARE_WITH_TIMEOUT(second->title(), QStringLiteral("baigta"), kLoadTimeoutMs);
    QCOMPARE(watcher.mostOpenAtOnce(), 1);
    QCOMPARE(watcher.seen() + answered.count(), 2);
}

void TestBrowserPageDialogs::contextMenuOffersOnlyWhatWorks_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QList<int>>("offered"); // what the engine offers there and works
    QTest::newRow("the page") << QPoint(300, 450) << QList<int>{QWebEnginePage::Back, QWebEnginePage::Reload};
    QTest::newRow("a link") << QPoint(100, 100) << QList<int>{QWebEnginePage::CopyLinkToClipboard};
    QTest::newRow("an image") << QPoint(100, 300) << QList<int>{QWebEnginePage::CopyImageToClipboard};
}

void TestBrowserPageDialogs::contextMenuOffersOnlyWhatWorks()
{
    QFETCH(QPoint, point);
    QFETCH(QList<int>, offered);
    platform::WebBrowser *browser = makeBrowser({0, 0});
    QVERIFY(browser);
    load(browser, "/links");
    auto *view = browser->findChild<QWebEngineView *>();
    QVERIFY(view);

    QWidget *surface = view->focusProxy() ? view->focusProxy() : view;
    // The engine asks the page what lies under the pointer before the menu comes.
    QMenu *menu = nullptr;
    for (int attempt = 0; attempt < 10 && !menu; ++attempt) {
        QTest::mouseClick(surface, Qt::RightButton, {}, point);
        if (QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 3000))
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    QVERIFY(menu);

    const QList<QAction *> actions = menu->actions();
    for (const QWebEnginePage::WebAction goesNowhere :
         {QWebEnginePage::SavePage, QWebEnginePage::ViewSource, QWebEnginePage::DownloadLinkToDisk,
          QWebEnginePage::DownloadImageToDisk, QWebEnginePage::DownloadMediaToDisk,
          QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,
          QWebEnginePage::OpenLinkInNewBackgroundTab, QWebEnginePage::InspectElement}) {
        QVERIFY2(!actions.contains(view->page()->action(goesNowhere)),
                 qPrintable(view->page()->action(goesNowhere)->text()));
    }
    for (const int works : offered)
        QVERIFY2(actions.contains(view->page()->action(QWebEnginePage::WebAction(works))),
                 qPrintable(view->page()->action(QWebEnginePage::WebAction(works))->text()));
    QVERIFY(!actions.first()->isSeparator());
    QVERIFY(!actions.last()->isSeparator());
    menu->close();
}

QTEST_MAIN(TestBrowserPageDialogs)
#include "tst_browserpagedialogs.moc"
