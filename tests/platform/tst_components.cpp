/*
 * Exercises single components directly, without the registry. The tests cover the data control's
 * buttons and caption layout, the up-down's clamped stepping and its signal, the image list's
 * images and mask colours, and the tab strip's tabs with its bounded current tab. They also check
 * the progress bar and date picker defaults, the date picker's format mapping, and the socket and
 * serial port wrappers. The widget tests show their control and wait for it to be exposed before
 * they read child geometry. One socket test hides the plugin, so the failure must come from the
 * socket accessor and not from the component's constructor.
 */
#include "platform/components/DataControl.h"
#include "platform/components/DatePicker.h"
#include "platform/components/ImageList.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/SerialPort.h"
#include "platform/components/Socket.h"
#include "platform/PluginLoader.h"
#include "platform/components/TabStrip.h"
#include "platform/components/UpDown.h"

#include <QIODevice>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TestComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dataControlShowsItsCaptionBetweenTheButtons()
    {
        platform::DataControl control;
        control.setCaption(QStringLiteral("Adodc1"));
        control.resize(300, 30);
        control.show();
        // Child geometry means something only once the layout has been applied, which happens
        // after the widget is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCOMPARE(control.caption(), QStringLiteral("Adodc1"));
        QStringList buttons;
        // findChildren returns children in the order they were added, so this also checks the
        // order: first, previous, next, last.
        for (const QToolButton *button : control.findChildren<QToolButton *>())
            buttons.append(button->text());
        QCOMPARE(buttons, QStringList({QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                                       QStringLiteral(">|")}));
        auto *caption = control.findChild<QLabel *>();
        QCOMPARE(caption->text(), QStringLiteral("Adodc1"));
        const auto children = control.findChildren<QToolButton *>();
        // The caption must lie strictly between the second and third buttons. The previous
        // button's right edge is left of the label, and the label's right edge is left of the next
        // button.
        QVERIFY(children.at(1)->geometry().right() < caption->geometry().left());
        QVERIFY(caption->geometry().right() < children.at(2)->geometry().left());
    }

    void upDownSteps_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("value");
        QTest::newRow("up twice") << QStringList{"up", "up"} << 2;
        QTest::newRow("up and down") << QStringList{"up", "up", "down"} << 1;
        // Clicks below zero have no effect, and the "not above the maximum" row shows twelve up
        // clicks stopping at 10.
        QTest::newRow("not below the minimum") << QStringList{"down", "down"} << 0;
        QTest::newRow("not above the maximum") << QStringList(12, QStringLiteral("up")) << 10;
    }

    void upDownSteps()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, value);
        platform::UpDown upDown;
        upDown.resize(20, 40);
        upDown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&upDown));
        auto *up = upDown.findChild<QToolButton *>(QStringLiteral("up"));
        auto *down = upDown.findChild<QToolButton *>(QStringLiteral("down"));
        QCOMPARE(up->arrowType(), Qt::UpArrow);
        QCOMPARE(down->arrowType(), Qt::DownArrow);
        // The up button is stacked above the down button within the 20 by 40 control.
        QVERIFY(up->geometry().bottom() < down->geometry().top());

        QSignalSpy changed(&upDown, &platform::UpDown::valueChanged);
        for (const QString &click : clicks)
            QTest::mouseClick(click == u"up" ? up : down, Qt::LeftButton);
        QCOMPARE(upDown.value(), value);
        // When the value ends at 0, there may have been no emission at all (the "not below the
        // minimum" row), so the spy is read only for nonzero results. The last emission must then
        // carry the final value.
        if (value != 0)
            QCOMPARE(changed.last().at(0).toInt(), value);
    }

    void imageListHoldsImagesOfTheirSize()
    {
        platform::ImageList images;
        images.addImage(QSize(16, 16), QColor(Qt::magenta));
        // The second image differs in size from the first, so the list must keep each image's own
        // size rather than one size for all.
        images.addImage(QSize(32, 24), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(images.imageCount(), 2);
        QCOMPARE(images.image(0).size(), QSize(16, 16));
        QCOMPARE(images.image(1).size(), QSize(32, 24));
        QCOMPARE(images.maskColour(0), QColor(Qt::magenta));
        QCOMPARE(images.maskColour(1), QColor(0xC0, 0xC0, 0xC0));
        // A picture, not an empty square.
        const QImage drawn = images.image(1).toImage();
        // Samples the centre of the 32 by 24 image at (16, 12); a nonzero alpha shows that
        // something was drawn there.
        QVERIFY(drawn.pixelColor(16, 12).alpha() > 0);
        // An index past the two images gives a null image rather than failing.
        QVERIFY(images.image(2).isNull());
    }

    void tabStripHasTabsAndNoPages()
    {
        platform::TabStrip strip;
        // Duplicate captions are allowed and kept as separate tabs.
        strip.setTabs({QStringLiteral("General"), QStringLiteral("Details"), QStringLiteral("General")});
        QCOMPARE(strip.tabCount(), 3);
        QCOMPARE(strip.tabCaption(2), QStringLiteral("General"));
        QCOMPARE(strip.currentTab(), 0);
        strip.setCurrentTab(1);
        QCOMPARE(strip.currentTab(), 1);
        // An index beyond the three tabs is ignored, and the current tab stays at 1.
        strip.setCurrentTab(7);
        QCOMPARE(strip.currentTab(), 1);
        // Setting tabs again replaces the whole list rather than appending to it.
        strip.setTabs({QStringLiteral("Only")});
        QCOMPARE(strip.tabCount(), 1);
    }

    void progressBarStartsEmptyWithoutText()
    {
        platform::ProgressBar bar;
        QCOMPARE(bar.value(), bar.minimum());
        QCOMPARE(bar.minimum(), 0);
        QVERIFY(!bar.isTextVisible());
    }

    void datePickerShowsTodayInTheDesignFormat()
    {
        platform::DatePicker picker;
        QVERIFY(picker.calendarPopup());
        QCOMPARE(picker.date(), QDate::currentDate());
        QVERIFY(picker.customFormat().isEmpty());
        // With no custom format, the display format is the locale's short date format.
        QCOMPARE(picker.displayFormat(), picker.locale().dateFormat(QLocale::ShortFormat));

        // The custom format is written in design letters. In the display format "tt" becomes Qt's
        // "AP", and the space after the quoted word moves inside the quotes, as qtDateTimeFormat
        // converts it.
        picker.setCustomFormat(QStringLiteral("'Day' dd/MM/yyyy hh:mm tt"));
        QCOMPARE(picker.customFormat(), QStringLiteral("'Day' dd/MM/yyyy hh:mm tt"));
        QCOMPARE(picker.displayFormat(), QStringLiteral("'Day 'dd/MM/yyyy hh:mm AP"));
        QVERIFY2(picker.text().startsWith(u"Day " + QDate::currentDate().toString(u"dd/MM/yyyy")),
                 qPrintable(picker.text()));
        // The time shown is now, not the midnight of a date alone.
        QVERIFY(qAbs(picker.dateTime().secsTo(QDateTime::currentDateTime())) < 60);

        // An empty custom format goes back to the locale's short format.
        picker.setCustomFormat(QString());
        QCOMPARE(picker.displayFormat(), picker.locale().dateFormat(QLocale::ShortFormat));
    }

    void socketIsNotConnected()
    {
        platform::Socket socket;
        // socket() returns null when the socket cannot be made, with socketFailure saying why; the
        // reason is printed if it is null.
        QVERIFY2(socket.socket(), qPrintable(socket.socketFailure()));
        // The socket is a child of the component.
        QCOMPARE(socket.socket()->parent(), &socket);
        QCOMPARE(socket.socket()->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(socket.socketFailure().isEmpty());
    }

    // The control is made without its plugin; only its socket needs it.
    void aSocketWithoutItsPluginSaysWhy()
    {
        QTemporaryDir plugins;
        // Only an empty temporary directory is searched, so the socket's plugin cannot be found.
        // The component is still built, and the failure shows only when socket() is first asked
        // for.
        platform::setPluginDirectories({plugins.path()});
        platform::Socket socket;
        QTcpSocket *made = socket.socket();
        // Lookup is restored before any check, so an early return cannot leave the empty directory
        // in place.
        platform::setPluginDirectories({});
        QVERIFY(!made);
        QVERIFY2(socket.socketFailure().contains(u"verify_socket.so is not installed"), qPrintable(socket.socketFailure()));
    }

    void serialPortIsAClosedDevice()
    {
        QObject owner;
        // create returns a result whose value exposes a device parented to it.
        auto created = platform::SerialPort::create(&owner);
        QVERIFY2(created.ok(), qPrintable(created.description()));
        QIODevice *device = created.value()->device();
        QVERIFY(device);
        // The class is checked by name through inherits, so the serial port headers are not needed
        // here.
        QVERIFY(device->inherits("QSerialPort"));
        QCOMPARE(device->parent(), created.value());
        // A newly made device is not open.
        QVERIFY(!device->isOpen());
    }
};

QTEST_MAIN(TestComponents)
#include "tst_components.moc"
