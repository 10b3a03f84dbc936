#include "platform/ComponentRegistry.h"
#include "platform/InternetTransfer.h"
#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "samples/FrameControl.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using samples::ControlRecord;
using samples::FormDescription;
using namespace Qt::StringLiterals;

namespace {

ControlRecord record(std::string name, std::string kind, samples::Place place = {})
{
    ControlRecord control;
    control.name = std::move(name);
    control.kind = std::move(kind);
    control.place = place;
    return control;
}

// An empty window of 6000 x 3000 twips.
FormDescription emptyDesign(std::string name)
{
    FormDescription design;
    design.name = std::move(name);
    design.clientWidth = 6000;
    design.clientHeight = 3000;
    return design;
}

// The first of the controls that does not show the system's colours, or
// nothing when all of them do.
QString controlWithColoursOfItsOwn(const QWidget &form, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const QWidget *control = samples::findControl<QWidget>(&form, name);
        if (!control)
            return QString::fromLatin1(name) + u" is missing"_s;
        const QPalette system = QApplication::palette(control);
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Text, QPalette::WindowText}) {
            if (control->palette().color(role) != system.color(role))
                return QString::fromLatin1(name);
        }
    }
    return {};
}

FormDescription sampleDesign()
{
    FormDescription design;
    design.name = "frmBandymas";
    design.caption = "Bandymas ąčęėįšųūž";
    design.clientWidth = 6000;
    design.clientHeight = 3000;

    ControlRecord first = record("Command1", "CommandButton", {150, 300, 1500, 450});
    first.index = 0;
    first.caption = "Tikrinti";
    ControlRecord gap = record("Command1", "CommandButton", {1800, 300, 1500, 450});
    gap.index = 7;
    gap.visible = false;
    ControlRecord field = record("Text1", "TextBox", {-150, 900, 3000, 300});
    field.text = "Žodis";
    ControlRecord memo = record("Text2", "TextBox", {150, 1500, 3000, 900});
    memo.multiLine = true;
    ControlRecord inet = record("Inet1", platform::InternetTransfer::kClassId);
    design.controls = {first, gap, field, memo, inet};
    return design;
}

} // namespace

class TestFormBuilder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsEveryRecordWithItsNameIndexPlaceAndSettings()
    {
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        auto built = samples::FormBuilder(registry).build(sampleDesign());
        QVERIFY2(built.ok(), qPrintable(built.description()));
        samples::FormWidget &form = *built.value();

        QCOMPARE(form.objectName(), QStringLiteral("frmBandymas"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Bandymas ąčęėįšųūž"));
        QCOMPARE(form.sizeHint(), QSize(400, 200));

        auto *button0 = samples::findControl<QPushButton>(&form, "Command1", 0);
        auto *button7 = samples::findControl<QPushButton>(&form, "Command1", 7);
        QVERIFY(button0 && button7);
        QVERIFY(!samples::findControl<QPushButton>(&form, "Command1", 1));
        QVERIFY(!samples::findControl<QPushButton>(&form, "Command1")); // an array member has an index
        QCOMPARE(button0->text(), QStringLiteral("Tikrinti"));
        QCOMPARE(button0->geometry(), QRect(10, 20, 100, 30));
        QVERIFY(button7->isHidden());

        auto *field = samples::findControl<QLineEdit>(&form, "Text1");
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("Žodis"));
        QCOMPARE(field->geometry(), QRect(-10, 60, 200, 20));
        QVERIFY(samples::findControl<QPlainTextEdit>(&form, "Text2"));
        QVERIFY(samples::findControl<platform::InternetTransfer>(&form, "Inet1"));
    }

    void tabOrderFollowsTheDesign()
    {
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        auto built = samples::FormBuilder(registry).build(sampleDesign());
        QVERIFY(built.ok());
        QWidget *form = built.value().get();
        QWidget *button0 = samples::findControl<QPushButton>(form, "Command1", 0);
        QWidget *button7 = samples::findControl<QPushButton>(form, "Command1", 7);
        QWidget *field = samples::findControl<QLineEdit>(form, "Text1");
        QCOMPARE(button0->nextInFocusChain(), button7);
        QCOMPARE(button7->nextInFocusChain(), field);
    }

    // A record that lies wholly within a sibling's area lies over it
    // whatever its place in the list; of two that overlap in part, the one
    // that begins lower, and with the same top the earlier; labels lie under
    // every control with a window.
    void theRecordsOfAContainerStackByOneRule()
    {
        FormDescription design = emptyDesign("frmKlodai");
        ControlRecord inside = record("Command2", "CommandButton", {300, 300, 600, 600});
        ControlRecord frame = record("Frame1", "Frame", {0, 0, 3000, 1500});
        ControlRecord later = record("Frame2", "Frame", {1500, 300, 600, 600});
        ControlRecord partly = record("Text3", "TextBox", {2700, 1200, 900, 600});
        ControlRecord level = record("Text4", "TextBox", {2700, 0, 900, 600});
        ControlRecord label = record("Label1", "Label", {0, 0, 6000, 3000});
        label.caption = "Fonas";
        design.controls = {inside, frame, later, partly, level, label};
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        auto built = samples::FormBuilder(registry).build(design);
        QVERIFY2(built.ok(), qPrintable(built.description()));
        const QWidget &form = *built.value();

        const auto topAt = [&form](int leftTwips, int topTwips) {
            const QWidget *hit = form.childAt(leftTwips / 15, topTwips / 15);
            return hit ? hit->objectName() : QString();
        };
        QCOMPARE(topAt(600, 600), QStringLiteral("Command2"));   // earlier, within the frame
        QCOMPARE(topAt(1800, 600), QStringLiteral("Frame2"));    // later, within the frame
        QCOMPARE(topAt(2850, 1350), QStringLiteral("Text3"));    // later, partly over the frame, lower
        QCOMPARE(topAt(2850, 300), QStringLiteral("Frame1"));    // earlier, partly over a field as high
        QCOMPARE(topAt(3300, 1650), QStringLiteral("Text3"));    // the field beyond the frame
        QCOMPARE(topAt(4500, 2400), QStringLiteral("Label1"));   // the label where nothing else lies
    }

    // Every record shows the font its design names, or the design's own
    // font where it names none, whatever font the frame it lies in has.
    void aRecordShowsItsOwnFontOrTheDesignsInAnyFrame_data()
    {
        QTest::addColumn<std::optional<samples::FontSetting>>("frameFont");
        QTest::addColumn<QString>("frameFace");
        QTest::addColumn<bool>("frameBold");
        samples::FontSetting boldArial;
        boldArial.face = "Arial";
        boldArial.points = 9.75;
        boldArial.weight = 700;
        QTest::newRow("a frame without a font") << std::optional<samples::FontSetting>() << u"MS Sans Serif"_s << false;
        QTest::newRow("a frame naming the design's font")
            << std::optional<samples::FontSetting>(samples::FontSetting{}) << u"MS Sans Serif"_s << false;
        QTest::newRow("a frame of another font") << std::optional<samples::FontSetting>(boldArial) << u"Arial"_s << true;
    }

    void aRecordShowsItsOwnFontOrTheDesignsInAnyFrame()
    {
        QFETCH(std::optional<samples::FontSetting>, frameFont);
        QFETCH(QString, frameFace);
        QFETCH(bool, frameBold);
        samples::FontSetting arial;
        arial.face = "Arial";
        arial.points = 9.75;
        FormDescription design = emptyDesign("frmSriftai");
        ControlRecord frame = record("Frame1", "Frame", {0, 0, 6000, 3000});
        frame.font = frameFont;
        ControlRecord first = record("Text1", "TextBox", {150, 300, 1500, 300});
        first.font = arial;
        ControlRecord second = record("Combo1", "ComboBox", {150, 900, 1500, 300});
        second.font = arial;
        ControlRecord third = record("Label1", "Label", {150, 2100, 1500, 300});
        third.font = arial;
        ControlRecord plain = record("Text2", "TextBox", {150, 1500, 1500, 300});
        ControlRecord inner = record("Frame2", "Frame", {1800, 300, 3000, 2000});
        ControlRecord innerPlain = record("Text3", "TextBox", {150, 300, 1500, 300});
        inner.children = {innerPlain};
        frame.children = {first, second, third, plain, inner}; // most name Arial
        // A frame whose records all name one font, one of them a frame of
        // that font holding a record that names none.
        ControlRecord uniform = record("Frame3", "Frame", {6000, 0, 3000, 3000});
        uniform.font = frameFont;
        ControlRecord uniformFirst = record("Text5", "TextBox", {150, 300, 1500, 300});
        uniformFirst.font = arial;
        ControlRecord uniformCombo = record("Combo2", "ComboBox", {150, 900, 1500, 300});
        uniformCombo.font = arial;
        ControlRecord nested = record("Frame4", "Frame", {150, 1500, 2000, 1000});
        nested.font = arial;
        nested.children = {record("Text6", "TextBox", {150, 300, 1500, 300})};
        uniform.children = {uniformFirst, uniformCombo, nested};
        design.controls = {frame, uniform};
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        auto built = samples::FormBuilder(registry).build(design);
        QVERIFY2(built.ok(), qPrintable(built.description()));
        const QWidget &form = *built.value();
        // A frame's font is its caption's; the frame passes none on.
        const auto fontOf = [&form](const char *name) {
            const QWidget *control = samples::findControl<QWidget>(&form, name);
            if (const auto *frame = qobject_cast<const samples::FrameControl *>(control))
                return frame->captionFont();
            return control ? control->font() : QFont();
        };

        QCOMPARE(fontOf("Frame1").family(), frameFace);
        QCOMPARE(fontOf("Frame1").bold(), frameBold);
        for (const char *name : {"Frame1", "Frame3"})
            QCOMPARE(samples::findControl<QWidget>(&form, name)->font(), form.font());
        for (const char *name : {"Text1", "Combo1", "Label1", "Text5", "Combo2", "Frame4"}) {
            QCOMPARE(fontOf(name).family(), u"Arial"_s);
            QCOMPARE(fontOf(name).pointSizeF(), 9.75);
            QVERIFY(!fontOf(name).bold());
        }
        for (const char *name : {"Text2", "Frame2", "Text3", "Text6"}) {
            QCOMPARE(fontOf(name), form.font());
        }
    }

    // A window's back colour fills its client area, and its controls keep
    // the system's colours whatever it is.
    void aWindowsBackColourLeavesItsControlsTheSystemsColours_data()
    {
        QTest::addColumn<quint32>("back");
        QTest::addColumn<QColor>("shown");
        const QPalette system = QApplication::palette();
        QTest::newRow("the system's menu colour") << quint32(0x80000004) << system.color(QPalette::Window);
        QTest::newRow("the system's window background") << quint32(0x80000005) << system.color(QPalette::Base);
        QTest::newRow("a colour of its own") << quint32(0x00C0FFFF) << QColor(0xFF, 0xFF, 0xC0);
    }

    void aWindowsBackColourLeavesItsControlsTheSystemsColours()
    {
        QFETCH(quint32, back);
        QFETCH(QColor, shown);
        FormDescription design = emptyDesign("frmSpalvos");
        design.backColour = back;
        ControlRecord field = record("Text1", "TextBox", {150, 300, 1500, 300});
        ControlRecord label = record("Label1", "Label", {150, 900, 1500, 300});
        label.caption = "Tekstas";
        design.controls = {field, label};
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        auto built = samples::FormBuilder(registry).build(design);
        QVERIFY2(built.ok(), qPrintable(built.description()));
        const QWidget &form = *built.value();

        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.palette().color(QPalette::Window), shown);
        const QString coloured = controlWithColoursOfItsOwn(form, {"Text1", "Label1"});
        QVERIFY2(coloured.isEmpty(), qPrintable(coloured));
    }

    // A frame's colours are its own, as its font is: its back colour fills
    // it and its fore colour draws its caption, while the records inside
    // keep the system's colours, with no palette of their own.
    void aFramesColoursAreItsOwn()
    {
        FormDescription design = emptyDesign("frmRemelis");
        ControlRecord frame = record("Frame1", "Frame", {0, 0, 6000, 3000});
        frame.caption = "Antraštė";
        frame.backColour = 0x00C0FFFF;
        frame.foreColour = 0x000000FF;
        ControlRecord field = record("Text1", "TextBox", {150, 300, 1500, 300});
        ControlRecord label = record("Label1", "Label", {150, 900, 1500, 300});
        label.caption = "Tekstas";
        frame.children = {field, label};
        design.controls = {frame};
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        auto built = samples::FormBuilder(registry).build(design);
        QVERIFY2(built.ok(), qPrintable(built.description()));
        QWidget &form = *built.value();
        const auto *box = samples::findControl<samples::FrameControl>(&form, "Frame1");
        QVERIFY(box);
        const QColor back(0xFF, 0xFF, 0xC0);
        const QColor red(0xFF, 0, 0);
        QCOMPARE(box->backColour(), std::optional<QColor>(back));
        QCOMPARE(box->captionColour(), std::optional<QColor>(red));
        for (const QWidget *widget : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!widget->testAttribute(Qt::WA_SetPalette), qPrintable(widget->objectName()));
        const QString coloured = controlWithColoursOfItsOwn(form, {"Text1", "Label1"});
        QVERIFY2(coloured.isEmpty(), qPrintable(coloured));

        const QImage drawn = form.grab().toImage();
        const QRect inside = box->borderRect().adjusted(4, 4, -4, -4);
        QCOMPARE(drawn.pixelColor(inside.right(), inside.bottom()), back); // where no record stands
        int redPixels = 0; // the caption's, drawn smooth
        const QRect caption(QPoint(0, 0), QSize(box->width(), box->borderRect().top() * 2 + 2));
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x)
                redPixels += qRed(drawn.pixel(x, y)) > 160 && qGreen(drawn.pixel(x, y)) < 96 && qBlue(drawn.pixel(x, y)) < 96;
        }
        QVERIFY2(redPixels > 10, qPrintable(QString::number(redPixels)));
    }

    // Qt lists a widget's children from the bottom up, to an accessibility
    // client too: records that do not overlap keep the design's order.
    void recordsThatDoNotOverlapKeepTheDesignsOrder()
    {
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        auto built = samples::FormBuilder(registry).build(sampleDesign());
        QVERIFY(built.ok());
        QStringList order;
        for (const QObject *child : built.value()->children()) {
            if (child->isWidgetType())
                order.append(child->objectName());
        }
        QCOMPARE(order, QStringList({QStringLiteral("Command1"), QStringLiteral("Command1"), QStringLiteral("Text1"),
                                     QStringLiteral("Text2")}));
    }

    void aMissingClassFailsBeforeAnythingIsBuilt()
    {
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(QString::fromLatin1(platform::InternetTransfer::kClassId));
        int created = 0;
        registry.add(QStringLiteral("Counting.Thing"), [&created](QWidget *parent) -> platform::Result<QObject *> {
            ++created;
            return new QObject(parent);
        });
        FormDescription design = sampleDesign();
        design.controls.insert(design.controls.begin(), record("Counter1", "Counting.Thing"));

        const auto built = samples::FormBuilder(registry).build(design);
        QVERIFY(!built.ok());
        QVERIFY(built.description().contains(u"'InetCtlsObjects.Inet'"));
        QCOMPARE(created, 0);
    }

    void anUnknownKindFailsNamingIt()
    {
        FormDescription design = sampleDesign();
        design.controls.push_back(record("Thing1", "No.Such.Class"));
        const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        const auto built = samples::FormBuilder(registry).build(design);
        QVERIFY(!built.ok());
        QVERIFY(built.description().contains(u"'No.Such.Class'"));
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
