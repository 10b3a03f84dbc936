// How the frames, captions and colours of the product screens are drawn: a
// record at a frame's top stands inside its border, a frame's caption is not
// cut by its container's top, a caption we chose fits its place, a control
// without colours of its own shows the system's, and an edge placed beyond
// the control is cut off.

#include "ProductDesignTesting.h"

#include "platform/Twips.h"
#include "samples/FrameControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace designtesting;
using samples::FormWidget;
using samples::FrameControl;

class TestScreenDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRecordAtAFramesTopStandsInsideItsBorder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("record");
        QTest::newRow("the project header's first row") << u"frm_ProjDarbGraf1"_s << u"Fr1"_s << u"Lab1(0)"_s;
        QTest::newRow("the correspondence list") << u"ctrKoresp"_s << u"FrameMain"_s << u"ComboBuh"_s;
        QTest::newRow("the suppliers' button") << u"ctrPrekTiek"_s << u"Frame1"_s << u"Command1"_s;
        QTest::newRow("a frame without caption") << u"ctrInterval"_s << u"frame1"_s << u"TxtPerz"_s;
    }

    void aRecordAtAFramesTopStandsInsideItsBorder()
    {
        QFETCH(QString, name);
        QFETCH(QString, frame);
        QFETCH(QString, record);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        auto *border = qobject_cast<FrameControl *>(controlOf(*root, frame));
        const QWidget *inside = controlOf(*root, record);
        QVERIFY(border && inside);
        const QRect place(inside->mapTo(border, QPoint(0, 0)), inside->size());

        // Placed from the frame's top-left corner as the design gives it.
        const samples::ControlRecord *designed = findRecord(design(name)->controls, record);
        QVERIFY(designed);
        const QRect expected = platform::twipsToPixelRect(designed->place.left, designed->place.top,
                                                          designed->place.width, designed->place.height,
                                                          platform::logicalDpiOf(root.get()));
        QCOMPARE(place, expected);

        // Inside the etched border (two lines), below its top line.
        const QRect within = border->borderRect().adjusted(2, 2, -2, -2);
        QVERIFY2(within.contains(place), qPrintable(QStringLiteral("(%1,%2 %3x%4) outside (%5,%6 %7x%8)")
                                                         .arg(place.x()).arg(place.y()).arg(place.width())
                                                         .arg(place.height()).arg(within.x()).arg(within.y())
                                                         .arg(within.width()).arg(within.height())));
        if (!border->caption().isEmpty())
            QVERIFY(border->borderRect().top() > 0); // the line runs through the caption
    }

    // Also inside the parameters screen's tab controls, whose back colour is
    // the system's button face: a field there keeps the system's white.
    void aControlWithoutColoursShowsTheSystems_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("text"); // invalid: the system's
        const QColor darkBlue(0, 0, 128);
        QTest::newRow("the panel's caption") << u"frm_ProjDarbGraf1"_s << u"Fr1"_s << darkBlue;
        QTest::newRow("a caption with its colour") << u"frm_ProjDarbGraf1"_s << u"Lab1(0)"_s << darkBlue;
        QTest::newRow("Lab1(6)") << u"frm_ProjDarbGraf1"_s << u"Lab1(6)"_s << QColor();
        QTest::newRow("Lab1(7)") << u"frm_ProjDarbGraf1"_s << u"Lab1(7)"_s << QColor();
        QTest::newRow("Lab1(8)") << u"frm_ProjDarbGraf1"_s << u"Lab1(8)"_s << QColor();
        QTest::newRow("a field on a local page") << u"frmParametrai"_s << u"TextParams(17)"_s << QColor();
        QTest::newRow("a list on a nested page") << u"frmParametrai"_s << u"ListParams(25)"_s << QColor();
        QTest::newRow("a field on a company page") << u"frmParametrai"_s << u"TextGlobParams(4)"_s << QColor();
    }

    void aControlWithoutColoursShowsTheSystems()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QColor, text);
        const std::unique_ptr<FormWidget> root = build(window);
        QVERIFY(root);
        const QWidget *control = controlOf(*root, label);
        QVERIFY(control);
        const QPalette system = QApplication::palette(control);
        // A frame draws its caption in a colour of its own, outside its palette.
        const auto *frame = qobject_cast<const samples::FrameControl *>(control);
        const QColor shown = frame && frame->captionColour() ? *frame->captionColour()
                                                             : control->palette().color(QPalette::WindowText);
        QCOMPARE(shown, text.isValid() ? text : system.color(QPalette::WindowText));
        QCOMPARE(control->palette().color(QPalette::Window), system.color(QPalette::Window));
        QCOMPARE(control->palette().color(QPalette::Base), system.color(QPalette::Base));
    }

    // A frame that begins above its container's top edge keeps its place,
    // and its caption comes down into sight with the top line through it.
    void aFramesCaptionIsNotCutByItsContainersTop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("frame");
        QTest::newRow("the price recalculation under the tabs")
            << u"frmEditKainininkas"_s << u"FrameTabPapild1"_s;
        QTest::newRow("the suppliers' frame") << u"ctrPrekTiek"_s << u"Frame1"_s;
    }

    void aFramesCaptionIsNotCutByItsContainersTop()
    {
        QFETCH(QString, name);
        QFETCH(QString, frame);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        auto *border = qobject_cast<FrameControl *>(controlOf(*root, frame));
        QVERIFY(border);
        QVERIFY(!border->caption().isEmpty());
        QVERIFY(border->y() < 0);
        // The line runs through the caption's middle, so the caption's top
        // is half its height above the line.
        QVERIFY(border->y() + border->borderRect().top() >= border->fontMetrics().height() / 2);
    }

    // The stock strip's check box and caption stand on its top line, which
    // they break as the strip's own caption does.
    void aRecordAcrossAFramesTopLineBreaksIt()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmEditKainininkas"_s);
        QVERIFY(root);
        auto *frame = qobject_cast<FrameControl *>(ownControl(*root, u"Frame4(6)"_s));
        QVERIFY(frame);
        const QImage picture = frame->grab().toImage();
        const int line = frame->borderRect().top();
        const QRgb shadow = frame->palette().color(QPalette::Dark).rgb();
        const auto shadowPixels = [&](int from, int to) {
            int count = 0;
            for (int x = std::max(from, 0); x <= std::min(to, picture.width() - 1); ++x)
                count += picture.pixel(x, line) == shadow ? 1 : 0;
            return count;
        };
        QVERIFY(shadowPixels(0, picture.width() - 1) > 0); // the line is there
        for (const QString &label : {u"Check6"_s, u"LabelSand"_s}) {
            const QWidget *record = ownControl(*root, label);
            QVERIFY(record);
            QVERIFY(record->geometry().top() <= line && record->geometry().bottom() >= line);
            QVERIFY2(shadowPixels(record->geometry().left(), record->geometry().right()) == 0, qPrintable(label));
        }
    }

    // Captions that the product's tables do not quote, chosen short enough
    // for their places.
    void aChosenCaptionFitsItsPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::newRow("the invoice's signature box") << u"frmParametrai"_s << u"CheckParams(641)"_s;
        QTest::newRow("the thumbnail's length") << u"frmParametrai"_s << u"Label1(91)"_s;
    }

    void aChosenCaptionFitsItsPlace()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        QWidget *widget = ownControl(*root, control);
        QVERIFY(widget);
        QRect room;
        QString caption;
        if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            caption = box->text();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            room = label->contentsRect();
            caption = label->text();
        }
        QVERIFY(!caption.isEmpty());
        QVERIFY2(widget->fontMetrics().horizontalAdvance(caption) <= room.width(),
                 qPrintable(u"%1 needs %2 pixels, has %3"_s.arg(caption)
                                .arg(widget->fontMetrics().horizontalAdvance(caption))
                                .arg(room.width())));
    }

    void theIntervalsFrameHasItsTopAndBottomEdgesCutOff()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrInterval"_s);
        QVERIFY(root);
        const QWidget *frame = controlOf(*root, u"frame1"_s);
        QVERIFY(frame);
        QVERIFY(frame->geometry().top() < 0);
        QVERIFY(frame->geometry().bottom() > root->rect().bottom());
    }
};

QTEST_MAIN(TestScreenDrawing)
#include "tst_screendrawing.moc"
