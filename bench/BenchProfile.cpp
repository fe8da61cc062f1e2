#include "ProfileDrawing.h"
#include "ProfileJpeg.h"
#include "ProfilePicture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace questionnaire_b;

// One profile as the window makes it: a fresh picture, the drawing, the JPEG encoding and the atomic
// write of the file.
class BenchProfile : public QObject
{
    Q_OBJECT

private slots:
    void drawEncodeWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("профиль.jpg"));
        const ProfileStens stens{5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5};
        QBENCHMARK {
            ProfilePicture picture;
            drawProfile(picture, QStringLiteral("Кузнецова Ольга Сергеевна"), stens);
            const shell::WriteResult result = saveProfileJpeg(picture, path);
            if (!result.ok)
                QFAIL(qPrintable(result.error));
        }
    }

    // The parts on their own, to see where the time goes.
    void drawOnly()
    {
        const ProfileStens stens{5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5};
        ProfilePicture picture;
        QBENCHMARK {
            drawProfile(picture, QStringLiteral("Кузнецова Ольга Сергеевна"), stens);
        }
    }

    void encodeAndWriteOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("профиль.jpg"));
        ProfilePicture picture;
        drawProfile(picture, QStringLiteral("Кузнецова Ольга Сергеевна"),
                    {5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5});
        QBENCHMARK {
            if (!saveProfileJpeg(picture, path).ok)
                QFAIL("save failed");
        }
    }
};

QTEST_MAIN(BenchProfile)
#include "BenchProfile.moc"
