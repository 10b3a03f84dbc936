/*
 * Tests conversion between twips and pixels at a given DPI, the rounding of a placed rectangle,
 * and the resolving of a design colour value into a QColor. Plain colours store red in the low
 * byte. The system colour values in the table instead select a colour role of the given palette,
 * and an unknown index falls back to the window role.
 */
#include "platform/DesignColour.h"
#include "platform/Twips.h"

#include <QColor>
#include <QRect>
#include <QTest>

class TestDesignUnits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one inch at 96") << 1440.0 << 96.0 << 96;
        // At 96 DPI one inch of 1440 twips is 96 pixels, so a pixel is 15 twips: 11220 / 15 = 748.
        QTest::newRow("15 twips a pixel") << 11220.0 << 96.0 << 748;
        // 1075 / 15 = 71.67, which rounds to 72.
        QTest::newRow("rounds to nearest") << 1075.0 << 96.0 << 72;
        // -835 / 15 = -55.67 rounds to -56, to nearest and not toward zero.
        QTest::newRow("negative places") << -835.0 << 96.0 << -56;
        QTest::newRow("120 DPI") << 1440.0 << 120.0 << 120;
        QTest::newRow("zero") << 0.0 << 96.0 << 0;
    }

    void twipsToPixels()
    {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(platform::twipsToPixels(twips, dpi), pixels);
    }

    // Every edge is rounded by itself, so the far edges follow the place's
    // own edges and not a rounded size.
    void twipsPlacesCoverTheirRoundedEdges_data()
    {
        QTest::addColumn<QList<double>>("place"); // left, top, width, height
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("whole pixels") << QList<double>{120, 240, 1500, 300} << QRect(8, 16, 100, 20);
        QTest::newRow("edges cut off above and below")
            << QList<double>{0, -70, 5880, 560} << QRect(0, -5, 392, 38);
        QTest::newRow("the size rounds up, the far edge down")
            << QList<double>{1075, 1075, 1075, 1075} << QRect(72, 72, 71, 71);
        QTest::newRow("the size rounds down, the far edge up")
            << QList<double>{20, 20, 20, 20} << QRect(1, 1, 2, 2);
        QTest::newRow("negative places") << QList<double>{-835, -835, 835, 835} << QRect(-56, -56, 56, 56);
    }

    void twipsPlacesCoverTheirRoundedEdges()
    {
        QFETCH(QList<double>, place);
        QFETCH(QRect, pixels);
        QCOMPARE(platform::twipsToPixelRect(place[0], place[1], place[2], place[3], 96.0), pixels);
    }

    // 800 pixels at 15 twips each is exactly 12000, with no rounding involved.
    void pixelsBackToTwips() { QCOMPARE(platform::pixelsToTwips(800, 96.0), 12000.0); }

    void rgbColoursHaveRedInTheLowByte()
    {
        const QPalette palette;
        // Red is in the low byte: 0x000000FF is pure red, and 0x00C0E0FF gives red FF, green E0
        // and blue C0.
        QCOMPARE(platform::resolveDesignColour(0x000000FFu, palette), QColor(255, 0, 0));
        QCOMPARE(platform::resolveDesignColour(0x00FF0000u, palette), QColor(0, 0, 255));
        QCOMPARE(platform::resolveDesignColour(0x00C0E0FFu, palette), QColor(0xFF, 0xE0, 0xC0));
    }

    void systemColoursFollowThePalette_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("role");
        QTest::newRow("application workspace") << quint32(0x8000000Cu) << int(QPalette::Dark);
        QTest::newRow("window background") << quint32(0x80000005u) << int(QPalette::Base);
        QTest::newRow("window text") << quint32(0x80000008u) << int(QPalette::Text);
        QTest::newRow("button face") << quint32(0x8000000Fu) << int(QPalette::Button);
        QTest::newRow("tool tip background") << quint32(0x80000018u) << int(QPalette::ToolTipBase);
        QTest::newRow("unknown index falls back to the window") << quint32(0x800000FFu) << int(QPalette::Window);
    }

    void systemColoursFollowThePalette()
    {
        QFETCH(quint32, colour);
        QFETCH(int, role);
        QPalette palette;
        // Every role a colour of its own, so that the right one must be picked.
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            palette.setColor(QPalette::Active, QPalette::ColorRole(r), QColor(r * 9, 255 - r * 9, r));
        // Only the Active group was given distinct colours, so the resolver must pick the role's
        // colour from the active group.
        QCOMPARE(platform::resolveDesignColour(colour, palette),
                 palette.color(QPalette::Active, QPalette::ColorRole(role)));
    }
};

QTEST_MAIN(TestDesignUnits)
#include "tst_designunits.moc"
