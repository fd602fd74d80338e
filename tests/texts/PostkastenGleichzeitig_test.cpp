// Two machines sending to the same classmate at the same moment: two real
// processes (this binary again, running the disabled sender below) send 200
// letters each through the program's own sending code, while one of them
// also plays the owner and deletes letters, so slots keep freeing up and the
// senders keep racing for them.
#include "texts/Postkasten.h"

#include "frame/Kontonamen.h"
#include "texts/Postfach.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <vector>

using namespace kh;
using Postkasten::Ergebnis;

namespace {

constexpr int Briefe = 200;
const QString Empfängerklasse = QStringLiteral("1a");
const QString Empfänger = QStringLiteral("Zoe");

struct Absender {
    QString klasse, kind;
    bool löscht; // also deletes letters, as the owner would
};
const Absender Sender[] = {{"1a", "Anna", true}, {"2b", "Ben", false}};

// Every letter names its sender and its number: "<Kind> <Klasse> <n>".
QString briefText(const QString& kind, const QString& klasse, int n)
{
    return kind + ' ' + klasse + ' ' + QString::number(n);
}

// The letter's text and the sender line it must carry.
std::pair<QString, QString> briefLesen(const QByteArray& rtf)
{
    const auto m = QRegularExpression(QStringLiteral("\\\\ansi (\\S+) (\\S+) (\\d+)\\\\par")).match(QString::fromLatin1(rtf));
    if (!m.hasMatch())
        return {QStringLiteral("<unlesbar: %1>").arg(QString::fromLatin1(rtf)), QString()};
    return {briefText(m.captured(1), m.captured(2), m.captured(3).toInt()), Absendertext(m.captured(1), m.captured(2))};
}

QByteArray slotLesen(const QString& klasse, const QString& kind, int slot)
{
    QFile f(Datenpfad + Postfach::Datei(klasse, kind, Postkasten::Slotdatei(slot)).replace('\\', '/'));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both processes start sending only once both are ready.
void aufDenAnderenWarten(const QString& treffpunkt, const QString& ich)
{
    QFile(treffpunkt + '/' + ich).open(QIODevice::WriteOnly);
    QElapsedTimer uhr;
    uhr.start();
    while (QDir(treffpunkt).entryList(QDir::Files).size() < 2 && uhr.elapsed() < 30000) {
    }
}

} // namespace

// One sender; run by the test below in a process of its own.
TEST(PostkastenGleichzeitig, DISABLED_Sender)
{
    Datenpfad = qEnvironmentVariable("KH_POST_DATEN");
    const Absender ich = Sender[qEnvironmentVariableIntValue("KH_POST_SENDER")];
    QFile protokoll(qEnvironmentVariable("KH_POST_PROTOKOLL"));
    ASSERT_TRUE(protokoll.open(QIODevice::WriteOnly));
    aufDenAnderenWarten(qEnvironmentVariable("KH_POST_TREFFPUNKT"), ich.kind);

    for (int n = 0; n < Briefe; ++n) {
        QSaveFile entwurf(Datenpfad + Postfach::Datei(ich.klasse, ich.kind, Postkasten::Entwurf).replace('\\', '/'));
        ASSERT_TRUE(entwurf.open(QIODevice::WriteOnly));
        entwurf.write(Postfach::Rtf(briefText(ich.kind, ich.klasse, n)));
        ASSERT_TRUE(entwurf.commit());

        const auto sendung = Postkasten::Verschicken(Empfängerklasse, Empfänger, ich.klasse, ich.kind);
        protokoll.write(QStringLiteral("gesendet;%1;%2;%3\n")
                            .arg(briefText(ich.kind, ich.klasse, n))
                            .arg(int(sendung.ergebnis))
                            .arg(sendung.slot)
                            .toUtf8());

        // The owner deletes a letter that has fully arrived (its line is there).
        const int slot = n % Postkasten::Slots + 1;
        const QString zeile = Postkasten::Absenderzeile(slot, Empfängerklasse, Empfänger);
        const QByteArray brief = slotLesen(Empfängerklasse, Empfänger, slot);
        if (ich.löscht && !zeile.isEmpty() && !brief.isEmpty()) {
            protokoll.write(QStringLiteral("gelöscht;%1;%2;%3\n").arg(slot).arg(briefLesen(brief).first, zeile).toUtf8());
            ASSERT_TRUE(Postkasten::Löschen(slot, Empfängerklasse, Empfänger));
        }
    }
}

TEST(PostkastenGleichzeitig, ZweiProzesseVerlierenUndÜberschreibenKeinenBrief)
{
    TestDatenordner daten;
    Postfach::KlassenUndKinder(daten, {{"1a", "Anna"}, {"1a", "Zoe"}, {"2b", "Ben"}});
    QTemporaryDir arbeit;
    QDir().mkpath(arbeit.filePath("treffpunkt"));

    QProcess prozesse[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("KH_POST_DATEN", daten.pfad());
        umgebung.insert("KH_POST_SENDER", QString::number(i));
        umgebung.insert("KH_POST_PROTOKOLL", arbeit.filePath(QString::number(i)));
        umgebung.insert("KH_POST_TREFFPUNKT", arbeit.filePath("treffpunkt"));
        prozesse[i].setProcessEnvironment(umgebung);
        prozesse[i].setProcessChannelMode(QProcess::MergedChannels);
        prozesse[i].start(QCoreApplication::applicationFilePath(),
                          {"--gtest_also_run_disabled_tests", "--gtest_filter=PostkastenGleichzeitig.DISABLED_Sender"});
    }
    for (auto& p : prozesse) {
        ASSERT_TRUE(p.waitForFinished(180000));
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }

    // What the senders were told, and what the owner deleted.
    std::map<QString, int> verschickt; // letter -> slot
    std::set<QString> abgewiesen;
    int verschicktJeSender[2] = {};
    std::vector<QStringList> löschungen;
    for (int i = 0; i < 2; ++i) {
        QFile f(arbeit.filePath(QString::number(i)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        int gesendet = 0;
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList t = zeile.split(';');
            if (t[0] != "gesendet") {
                löschungen.push_back(t);
                continue;
            }
            ++gesendet;
            const auto ergebnis = Ergebnis(t[2].toInt());
            ASSERT_TRUE(ergebnis == Ergebnis::Verschickt || ergebnis == Ergebnis::Voll) << zeile.toStdString();
            if (ergebnis == Ergebnis::Voll) {
                abgewiesen.insert(t[1]);
            } else {
                verschickt[t[1]] = t[3].toInt();
                ++verschicktJeSender[i];
            }
        }
        EXPECT_EQ(gesendet, Briefe);
    }
    // A deleted letter was in the slot its sender was told, under its own line.
    std::set<QString> gelöscht;
    for (const QStringList& t : löschungen) {
        const QString brief = t[2];
        ASSERT_EQ(verschickt.count(brief), 1u) << brief.toStdString();
        EXPECT_EQ(verschickt[brief], t[1].toInt()) << brief.toStdString();
        EXPECT_TRUE(gelöscht.insert(brief).second) << brief.toStdString();
        EXPECT_EQ(t[3], briefLesen(Postfach::Rtf(brief)).second) << brief.toStdString();
    }
    EXPECT_GT(verschicktJeSender[0], 0);
    EXPECT_GT(verschicktJeSender[1], 0);

    // Every letter left is in the slot its sender was told, under its own line.
    std::set<QString> liegen;
    for (int slot = 1; slot <= Postkasten::Slots; ++slot) {
        const QByteArray rtf = slotLesen(Empfängerklasse, Empfänger, slot);
        const QString zeile = Postkasten::Absenderzeile(slot, Empfängerklasse, Empfänger);
        if (rtf.isEmpty()) {
            EXPECT_EQ(zeile, "") << "free slot " << slot;
            continue;
        }
        const auto [brief, erwarteteZeile] = briefLesen(rtf);
        EXPECT_EQ(zeile, erwarteteZeile) << brief.toStdString();
        ASSERT_EQ(verschickt.count(brief), 1u) << brief.toStdString();
        EXPECT_EQ(verschickt[brief], slot) << brief.toStdString();
        EXPECT_EQ(gelöscht.count(brief), 0u) << brief.toStdString();
        liegen.insert(brief);
    }

    // None lost: every letter reported as sent is in a slot or was deleted.
    for (const auto& [brief, slot] : verschickt)
        EXPECT_TRUE(liegen.count(brief) + gelöscht.count(brief) == 1) << brief.toStdString() << " lost";
    EXPECT_EQ(verschickt.size() + abgewiesen.size(), size_t(2 * Briefe));
    // No stray half-made slot files either.
    const QDir ordner(daten.absolut("Klassen\\1a\\Zoe"));
    EXPECT_TRUE(ordner.entryList(QDir::Files | QDir::Hidden).filter(".Mail-").isEmpty());
}
