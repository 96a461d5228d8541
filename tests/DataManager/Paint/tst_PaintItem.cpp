/*
 * Tests PaintItem as drawn on screen by loading it from a generated QML scene, where it fills an
 * 85 x 85 white rectangle, and then sampling pixels from a grab of the root item. Images reach the
 * item as paths to PNG files written into the temporary directory. initTestCase must run first: it
 * registers the type, writes and loads the scene, finds the item by its objectName and waits for
 * the window to be exposed. Both tests then share that one view and item.
 */
#include "DataManager/Paint/PaintItem.h"

#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqml.h>

// The painted icon as the screen shows it, read back from a grab of its window.
class tst_PaintItem : public QObject
{
    Q_OBJECT

private:
    // Holds scene.qml and every picture, and lives as long as the fixture, so each returned path
    // stays valid.
    QTemporaryDir m_dir;
    QQuickView m_view;
    PaintItem* m_pItem = nullptr;

    QString picture(const char* szName, const QImage& image)
    {
        const QString qstrPath = m_dir.filePath(szName);
        // The path is returned whatever save reports; a null QImage cannot be saved, so its path
        // names no written picture.
        image.save(qstrPath, "PNG");
        return qstrPath;
    }

    // Window grabs come back empty on the offscreen platform; item grabs render the scene.
    QImage grab()
    {
        const QSharedPointer<QQuickItemGrabResult> result = m_view.rootObject()->grabToImage();
        if (!result)
            return QImage();
        QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
        // The wait is bounded; if ready never arrives, the image read below may be empty and the
        // pixel checks fail.
        ready.wait(scaledMs(3000));
        // Converting to RGB32 makes every sampled pixel opaque, so it compares equal to a plain
        // QColor.
        return result->image().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        qmlRegisterType<PaintItem>("PaintItemModule", 1, 0, "PaintItem");
        const QString qstrQml = m_dir.filePath("scene.qml");
        QFile qml(qstrQml);
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.15\nimport PaintItemModule 1.0\n"
                  "Rectangle { width: 85; height: 85; color: \"white\"\n"
                  "  PaintItem { objectName: \"paint\"; anchors.fill: parent } }\n");
        qml.close();
        m_view.setSource(QUrl::fromLocalFile(qstrQml));
        m_pItem = m_view.rootObject()->findChild<PaintItem*>("paint");
        QVERIFY(m_pItem);
        m_view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_view));
    }

    void roundedPictureHasClearCorners()
    {
        QImage red(85, 85, QImage::Format_RGB32);
        red.fill(QColor(220, 0, 0));
        m_pItem->cornerImage(picture("red.png", red));
        const QImage shown = grab();
        // White at (1, 1) and (83, 83) means the rounded corners let the background through, while
        // the centre keeps the picture's red.
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(83, 83), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(42, 42), QColor(220, 0, 0));
    }

    // Green only in the centred square of a 170 x 85 picture.
    void wideThumbnailIsItsCentredSquare()
    {
        QImage wide(170, 85, QImage::Format_RGB32);
        wide.fill(QColor(0, 0, 220));
        // Columns 42 to 126 are 85 wide, which is the centred square of 170: (170 - 85) / 2 =
        // 42.5, kept as 42.
        for (int x = 42; x < 127; ++x)
            for (int y = 0; y < 85; ++y)
                wide.setPixelColor(x, y, QColor(0, 200, 0));
        m_pItem->readerImage(picture("wide.png", wide));
        m_pItem->readerImage(m_dir.filePath("missing.png")); // leaves it as it was
        m_pItem->readerImage(picture("empty.png", QImage()));
        // Green at every corner and at the centre shows that only the centred square fills the
        // item and that its corners are not rounded.
        const QImage shown = grab();
        for (const QPoint& point : {QPoint(0, 0), QPoint(84, 0), QPoint(42, 42), QPoint(84, 84)})
            QCOMPARE(shown.pixelColor(point), QColor(0, 200, 0));
    }
};

QTEST_MAIN(tst_PaintItem)
#include "tst_PaintItem.moc"
