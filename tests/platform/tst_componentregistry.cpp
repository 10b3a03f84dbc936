#include "platform/ComponentRegistry.h"
#include "platform/InternetTransfer.h"
#include "platform/PluginLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>
#include <QWidget>

using platform::ComponentRegistry;

class TestComponentRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createsARegisteredClassAsAChildOfItsParent()
    {
        const ComponentRegistry registry = ComponentRegistry::standard();
        QVERIFY(registry.availableClasses().contains(QStringLiteral("InetCtlsObjects.Inet")));
        QWidget parent;
        auto created = registry.create(QStringLiteral("InetCtlsObjects.Inet"), &parent);
        QVERIFY2(created.ok(), qPrintable(created.description()));
        QVERIFY(qobject_cast<platform::InternetTransfer *>(created.value()));
        QCOMPARE(created.value()->parent(), &parent);
    }

    void aMissingClassFailsNamingTheClass()
    {
        ComponentRegistry registry = ComponentRegistry::standard();
        registry.remove(QStringLiteral("InetCtlsObjects.Inet"));
        QVERIFY(!registry.contains(QStringLiteral("InetCtlsObjects.Inet")));
        const auto created = registry.create(QStringLiteral("InetCtlsObjects.Inet"), nullptr);
        QVERIFY(!created.ok());
        QVERIFY(created.description().contains(u"'InetCtlsObjects.Inet'"));
        QVERIFY(created.description().contains(u"not registered"));
    }

    void theTransferNeedsItsPlugin_data()
    {
        QTest::addColumn<QByteArray>("pluginContent"); // empty: no plugin file at all
        QTest::addColumn<QString>("cause");
        QTest::newRow("not installed") << QByteArray() << QStringLiteral("is not installed");
        QTest::newRow("not a library") << QByteArray("not a shared object") << QStringLiteral("cannot be loaded");
    }

    void theTransferNeedsItsPlugin()
    {
        QFETCH(QByteArray, pluginContent);
        QFETCH(QString, cause);
        QTemporaryDir plugins;
        if (!pluginContent.isEmpty()) {
            QFile broken(plugins.filePath(QStringLiteral("verify_curl.so")));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(pluginContent);
        }
        platform::setPluginDirectories({plugins.path()});
        const auto created = ComponentRegistry::standard().create(QStringLiteral("InetCtlsObjects.Inet"), nullptr);
        platform::setPluginDirectories({});

        QVERIFY(!created.ok());
        QVERIFY2(created.description().contains(u"'InetCtlsObjects.Inet'"), qPrintable(created.description()));
        QVERIFY2(created.description().contains(u"verify_curl.so"), qPrintable(created.description()));
        QVERIFY2(created.description().contains(cause), qPrintable(created.description()));
    }

    void aFactoryFailureKeepsItsCause()
    {
        ComponentRegistry registry;
        registry.add(QStringLiteral("Broken.Thing"), [](QWidget *) -> platform::Result<QObject *> {
            return platform::Failure{QStringLiteral("libbroken.so is missing")};
        });
        const auto created = registry.create(QStringLiteral("Broken.Thing"), nullptr);
        QVERIFY(!created.ok());
        QVERIFY(created.description().contains(u"'Broken.Thing'"));
        QVERIFY(created.description().contains(u"libbroken.so is missing"));
    }
};

QTEST_MAIN(TestComponentRegistry)
#include "tst_componentregistry.moc"
