/*
 * Checks the registry that turns a class id into a Qt object parented to a given widget. The
 * kStandardClasses table drives two tests: one checks that the standard registry offers exactly
 * those ids, and one data-driven test checks each created object's meta class name, parent and
 * widget type. The other slots check failures. These are an id removed from a registry, a plugin
 * that is missing, not a library or of the wrong kind, a browser made without a prepared
 * application, and a factory that returns a Failure. Each failure description must name the class
 * id in single quotes and carry its cause.
 */
#include "platform/ComponentRegistry.h"
#include "platform/PluginLoader.h"
#include "platform/WebBrowser.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>
#include <QWidget>

using platform::ComponentRegistry;

namespace {

// Pairs a class id with the meta class name its created object must report and whether that object
// must be a widget.
struct StandardClass {
    const char *classId;
    const char *className;
    bool visible;
};

// The one list of standard classes for both registry tests. Its order plays no part, because the
// ids are sorted before they are compared. An id added to the registry but not here fails
// theRegistryHasTheStandardClasses.
constexpr StandardClass kStandardClasses[] = {
    {"TabDlg.SSTab", "platform::TabControl", true},
    {"MSComctlLib.ListView", "platform::ListView", true},
    {"MSComctlLib.TreeView", "platform::TreeView", true},
    {"MSComctlLib.TabStrip", "platform::TabStrip", true},
    {"MSComctlLib.ImageList", "platform::ImageList", false},
    {"MSComctlLib.ProgressBar", "platform::ProgressBar", true},
    {"MSHierarchicalFlexGridLib.MSHFlexGrid", "platform::FlexGrid", true},
    {"MSDataGridLib.DataGrid", "platform::DataGrid", true},
    {"MSComCtl2.DTPicker", "platform::DatePicker", true},
    {"MSComCtl2.UpDown", "platform::UpDown", true},
    {"MSComCtl2.MonthView", "platform::MonthView", true},
    {"MSComDlg.CommonDialog", "platform::CommonDialog", false},
    {"RichTextLib.RichTextBox", "platform::RichTextBox", true},
    {"MSAdodcLib.Adodc", "platform::DataControl", true},
    {"MSCommLib.MSComm", "platform::SerialPort", false},
    {"MSWinsockLib.Winsock", "platform::Socket", false},
    {"InetCtlsObjects.Inet", "platform::InternetTransfer", false},
    {"SHDocVwCtl.WebBrowser", "platform::WebBrowser", true},
};

} // namespace

class TestComponentRegistry : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it makes the application object, so the browser's
    // preparation is in place before any widget or test exists.
    static void initMain() { platform::WebBrowser::prepareApplication(); }

private Q_SLOTS:
    void theRegistryHasTheStandardClasses()
    {
        QStringList expected;
        for (const StandardClass &standard : kStandardClasses)
            expected.append(QString::fromLatin1(standard.classId));
        // The registry's list is compared with a sorted list, so this passes only if
        // availableClasses returns its ids in sorted order, with no duplicates and no extra ids.
        expected.sort();
        QCOMPARE(ComponentRegistry::standard().availableClasses(), expected);
    }

    void aStandardClassIsCreatedAsAChild_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<bool>("visible");
        for (const StandardClass &standard : kStandardClasses) {
            // Each row is tagged with its class id, so a failing class is named in the test
            // output.
            QTest::newRow(standard.classId) << QString::fromLatin1(standard.classId)
                                            << QByteArray(standard.className) << standard.visible;
        }
    }

    void aStandardClassIsCreatedAsAChild()
    {
        QFETCH(QString, classId);
        QFETCH(QByteArray, className);
        QFETCH(bool, visible);
        QWidget parent;
        // Creation returns a result rather than throwing; on failure QVERIFY2 prints its
        // description, so the cause shows in the log.
        auto created = ComponentRegistry::standard().create(classId, &parent);
        QVERIFY2(created.ok(), qPrintable(created.description()));
        QObject *component = created.value();
        // The meta class name includes the namespace, so a factory that returns a base class or
        // the wrong class fails here even though creation succeeded.
        QCOMPARE(QByteArray(component->metaObject()->className()), className);
        QCOMPARE(component->parent(), &parent);
        // Visible components are widgets; the others are plain objects.
        QCOMPARE(component->isWidgetType(), visible);
    }

    void aMissingClassFailsNamingTheClass()
    {
        // The id is removed before create is called, so the failure checked is the registry's own
        // lookup and not a plugin's: 'not registered' with the quoted id.
        ComponentRegistry registry = ComponentRegistry::standard();
        registry.remove(QStringLiteral("InetCtlsObjects.Inet"));
        QVERIFY(!registry.contains(QStringLiteral("InetCtlsObjects.Inet")));
        const auto created = registry.create(QStringLiteral("InetCtlsObjects.Inet"), nullptr);
        QVERIFY(!created.ok());
        QVERIFY(created.description().contains(u"'InetCtlsObjects.Inet'"));
        QVERIFY(created.description().contains(u"not registered"));
    }

    void aComponentNeedsItsPlugin_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("pluginFile");
        QTest::addColumn<QByteArray>("pluginContent"); // empty: no plugin file at all
        QTest::addColumn<QString>("cause");
        // Bytes that exist as a file but are no shared library, for the "cannot be loaded" rows.
        const QByteArray broken("not a shared object");
        const QString transfer = QStringLiteral("InetCtlsObjects.Inet");
        const QString browser = QStringLiteral("SHDocVwCtl.WebBrowser");
        QTest::newRow("transfer, not installed") << transfer << QStringLiteral("verify_curl.so") << QByteArray()
                                                 << QStringLiteral("is not installed");
        QTest::newRow("transfer, not a library") << transfer << QStringLiteral("verify_curl.so") << broken
                                                 << QStringLiteral("cannot be loaded");
        // The wrong-kind row copies a real, loadable plugin under the transfer plugin's file name.
        // Loading then succeeds, but the plugin must be rejected as not an HTTP client. The data
        // function fails if that plugin cannot be found.
        const platform::Result<QString> odbcPlugin = platform::findProgramPlugin(QStringLiteral("verify_odbc"));
        QVERIFY2(odbcPlugin.ok(), qPrintable(odbcPlugin.description()));
        QFile odbc(odbcPlugin.value());
        QVERIFY(odbc.open(QIODevice::ReadOnly));
        QTest::newRow("transfer, another program plugin") << transfer << QStringLiteral("verify_curl.so")
                                                          << odbc.readAll() << QStringLiteral("is not an HTTP client");
        QTest::newRow("browser, not installed") << browser << QStringLiteral("verify_webengine.so") << QByteArray()
                                                << QStringLiteral("is not installed");
        QTest::newRow("browser, not a library") << browser << QStringLiteral("verify_webengine.so") << broken
                                                << QStringLiteral("cannot be loaded");
        const QString serialPort = QStringLiteral("MSCommLib.MSComm");
        QTest::newRow("serial port, not installed") << serialPort << QStringLiteral("verify_serialport.so")
                                                    << QByteArray() << QStringLiteral("is not installed");
        QTest::newRow("serial port, not a library") << serialPort << QStringLiteral("verify_serialport.so")
                                                    << broken << QStringLiteral("cannot be loaded");
    }

    void aComponentNeedsItsPlugin()
    {
        QFETCH(QString, classId);
        QFETCH(QString, pluginFile);
        QFETCH(QByteArray, pluginContent);
        QFETCH(QString, cause);
        // Each row gets its own empty temporary directory; a row with empty content writes
        // nothing, so its plugin is not installed at all.
        QTemporaryDir plugins;
        if (!pluginContent.isEmpty()) {
            QFile broken(plugins.filePath(pluginFile));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(pluginContent);
        }
        // Plugin lookup sees only the temporary directory during this one creation. The empty list
        // is set again before any check, so an early return from a QVERIFY cannot leave the next
        // tests searching the temporary directory.
        platform::setPluginDirectories({plugins.path()});
        QWidget parent;
        const auto created = ComponentRegistry::standard().create(classId, &parent);
        platform::setPluginDirectories({});

        QVERIFY(!created.ok());
        // A failed creation must not leave a half-made child on the parent widget.
        QVERIFY(parent.children().isEmpty()); // nothing is left behind
        // The description must hold all three parts from the row, for example 'MSCommLib.MSComm'
        // in quotes, "verify_serialport.so" and "is not installed".
        QVERIFY2(created.description().contains(u'\'' + classId + u'\''), qPrintable(created.description()));
        QVERIFY2(created.description().contains(pluginFile), qPrintable(created.description()));
        QVERIFY2(created.description().contains(cause), qPrintable(created.description()));
    }

    void theBrowserNeedsAPreparedApplication()
    {
        // The attribute is turned off only around this creation, and setAttribute with its default
        // argument turns it back on before the checks, so the tests that follow see it set.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
        QWidget parent;
        const auto created = ComponentRegistry::standard().create(QStringLiteral("SHDocVwCtl.WebBrowser"), &parent);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

        QVERIFY(!created.ok());
        QVERIFY(parent.children().isEmpty());
        // The failure must name the attribute the browser needs, so the cause can be found from
        // the message alone.
        QVERIFY2(created.description().contains(u"AA_ShareOpenGLContexts"), qPrintable(created.description()));
    }

    void aFactoryFailureKeepsItsCause()
    {
        // A registry that starts empty and holds one factory that always fails, so the failure can
        // only come from that factory.
        ComponentRegistry registry;
        registry.add(QStringLiteral("Broken.Thing"), [](QWidget *) -> platform::Result<QObject *> {
            return platform::Failure{QStringLiteral("libbroken.so is missing")};
        });
        const auto created = registry.create(QStringLiteral("Broken.Thing"), nullptr);
        QVERIFY(!created.ok());
        // The registry wraps the factory's message instead of replacing it: both the quoted id and
        // the factory's own text must appear.
        QVERIFY(created.description().contains(u"'Broken.Thing'"));
        QVERIFY(created.description().contains(u"libbroken.so is missing"));
    }
};

// QTEST_MAIN here makes a GUI application, which the QWidget parents of these tests need.
QTEST_MAIN(TestComponentRegistry)
#include "tst_componentregistry.moc"
