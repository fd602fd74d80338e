/*
 * Reads RTF in one pass and writes the result into a QTextDocument through a cursor. schritt sorts
 * the input into braces, control words and plain characters; a stack of groups holds the
 * formatting in force and says where characters go: text, font table, colour table, picture or
 * nowhere. Text is gathered as bytes, decoded and inserted by textAbgeben, which has to run before
 * a group or format changes. Errors are noted in m_fehler, which ends the loop in lesen.
 */
#include "platform/rtf/RtfLeser.h"

#include "platform/Cp1252.h"
#include "platform/rtf/RtfBild.h"
#include "platform/rtf/RtfDokument.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <vector>

namespace kh::rtf {
namespace {

// Decides what zeichen and byte do with a character and which words steuerwort listens to.
enum class Ziel : quint8 { Text, Überspringen, Schrifttabelle, Farbtabelle, Bild };

// The defaults are also what \plain restores. Font -1 matches no table entry, since
// schriftAbschließen stores only numbers from 0 up.
struct Zeichenformat {
    int schrift = -1;
    int halbpunkte = 0; // 0: not set, the box's base size applies
    int farbe = 0;
    bool fett = false, kursiv = false, unter = false, versteckt = false;
};

// Copied at each "{" and dropped at "}", so whatever a group changes ends with it.
struct Gruppe {
    Ziel ziel = Ziel::Text;
    Zeichenformat z;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int uc = 1;
    qsizetype anfang = 0;    // of the \pict word when this group opened a picture
    bool sternchen = false;  // "\*" seen: an unknown destination is skipped
    bool bildGruppe = false; // this group opened a \pict
};

struct Schrift {
    QString name;
    int codeseite = 0; // 0: the document's
};

// One instance is enough: \pict is only accepted where the target is text, so pictures cannot
// nest.
struct Bildzustand {
    Bildart art = Bildart::Unbekannt;
    QByteArray daten;
    int halb = -1; // pending high nibble
    // Goal sizes are in twips, with 0 meaning not given; the scales are percentages.
    int goalw = 0, goalh = 0, scalex = 100, scaley = 100;
};

// Destinations whose content is never text of the story.
constexpr std::string_view kÜbergangen[] = {
    "aftncn", "aftnsep", "aftnsepc", "annotation", "author", "bkmkend", "bkmkstart", "blipuid",
    "colorschememapping", "comment", "company", "datafield", "datastore", "defchp", "defpap",
    "doccomm", "docvar", "filetbl", "fldinst", "footer", "footerf", "footerl", "footerr",
    "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header", "headerf", "headerl",
    "headerr", "hlinkbase", "info", "keywords", "latentstyles", "listoverridetable",
    "listpicture", "listtable", "mmathPr", "nonesttables", "nonshppict", "objclass", "objdata",
    "objname", "operator", "pgdsctbl", "picprop", "pn", "private", "revtbl", "rsidtbl",
    "shpinst", "stylesheet", "subject", "tc", "template", "themedata", "title", "txe",
    "userprops", "xe", "xmlnstbl",
};

bool übergangen(std::string_view wort)
{
    return std::find(std::begin(kÜbergangen), std::end(kÜbergangen), wort) != std::end(kÜbergangen);
}

// 0 means the font has no code page of its own, and codeseite then falls back to the document's.
// Charset 204, for example, gives 1251.
int codeseiteVonZeichensatz(int zeichensatz)
{
    switch (zeichensatz) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

// Each call starts afresh and remembers no half-finished character, so callers must pass all bytes
// of a multi-byte character together. Code pages that are unknown, or that Qt has no decoder for,
// are read as 1252.
QString dekodieren(const QByteArray& bytes, int codeseite)
{
    if (codeseite == 0 || codeseite == 1252)
        return ausCp1252(bytes);
    if (codeseite == 65001)
        return QString::fromUtf8(bytes);
    QByteArray name;
    if (codeseite >= 1250 && codeseite <= 1258)
        name = "windows-" + QByteArray::number(codeseite);
    else if (codeseite == 874) name = "windows-874";
    else if (codeseite == 932) name = "Shift_JIS";
    else if (codeseite == 936) name = "GBK";
    else if (codeseite == 949) name = "windows-949";
    else if (codeseite == 950) name = "Big5";
    else if (codeseite == 437 || codeseite == 850) name = "IBM" + QByteArray::number(codeseite);
    else if (codeseite == 10000) name = "macintosh";
    QStringDecoder decoder(name.isEmpty() ? "windows-1252" : name.constData());
    if (name.isEmpty() || !decoder.isValid())
        return ausCp1252(bytes);
    return decoder.decode(bytes);
}

// The -1 lets nibble pass over the spaces and line breaks inside hex data.
int hexwert(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ziffer(char c) { return c >= '0' && c <= '9'; }

// A small grey field for a picture that cannot be shown; the image format
// stretches it to the picture's size.
QImage platzhalter()
{
    QImage bild(16, 16, QImage::Format_RGB32);
    bild.fill(QColor(200, 200, 200));
    for (int i = 0; i < 16; ++i)
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 15), QPoint(0, i), QPoint(15, i)})
            bild.setPixel(p, qRgb(128, 128, 128));
    return bild;
}

// Meant for a single run, as its state is never reset. It keeps references to the data, document
// and limits, which must outlive it.
class Leser {
public:
    Leser(const QByteArray& d, QTextDocument& doc, const Grenzen& g)
        : m_d(d), m_doc(doc), m_g(g), m_cursor(&doc)
    {
    }

    // Reading stops when the outermost group closes; whatever follows is ignored. After an error,
    // text inserted up to then stays in the document.
    Leseergebnis lesen()
    {
        if (m_d.size() > m_g.dateigröße)
            return {false, QStringLiteral("Datei zu groß")};
        qsizetype start = 0;
        if (m_d.startsWith("\xEF\xBB\xBF"))
            start = 3;
        while (start < m_d.size() && std::isspace(static_cast<unsigned char>(m_d[start])))
            ++start;
        if (m_d.mid(start, 5) != "{\\rtf")
            return {false, QStringLiteral("keine RTF-Datei")};
        // Starting on the checked "{" means the first step fills the stack, or reports an error
        // and stops. Later code such as absatz relies on oben() having a group.
        m_pos = start;
        while (m_pos < m_d.size() && m_fehler.isEmpty() && !m_fertig)
            schritt();
        if (m_fehler.isEmpty() && !m_fertig)
            m_fehler = QStringLiteral("Datei endet mitten in einer Gruppe");
        if (!m_fehler.isEmpty())
            return {false, m_fehler};
        return {true, {}};
    }

private:
    // Needs a non-empty stack, and the reference does not survive a push or pop.
    Gruppe& oben() { return m_stapel.back(); }

    void schritt()
    {
        const char c = m_d[m_pos];
        if (c == '{') {
            ++m_pos;
            gruppeAuf();
        } else if (c == '}') {
            ++m_pos;
            gruppeZu();
        } else if (c == '\\') {
            steuerung();
        } else {
            ++m_pos;
            // Raw line breaks in the file are mere layout: they are neither text nor counted as
            // fallback characters.
            if (c != '\r' && c != '\n' && !überspringen())
                zeichen(c);
        }
    }

    bool überspringen()
    {
        if (m_skip <= 0)
            return false;
        --m_skip;
        return true;
    }

    void gruppeAuf()
    {
        // The pending text still belongs to the outer group's format, so it goes out before the
        // push. Fallback skipping never crosses a brace.
        textAbgeben();
        m_skip = 0;
        if (int(m_stapel.size()) >= m_g.tiefe) {
            m_fehler = QStringLiteral("Gruppen zu tief geschachtelt");
            return;
        }
        // The target is inherited, so groups nested in a skipped one are skipped as well. The two
        // flags are not: an inner group inheriting bildGruppe would insert the picture at its own
        // "}" too.
        Gruppe neu = m_stapel.empty() ? Gruppe{} : oben();
        neu.sternchen = false;
        neu.bildGruppe = false;
        m_stapel.push_back(neu);
    }

    void gruppeZu()
    {
        textAbgeben();
        m_skip = 0;
        if (m_stapel.empty())
            return;
        // Picks up an entry not ended by ";". If it was already stored, m_eintrag is -1 and
        // nothing is added.
        if (oben().ziel == Ziel::Schrifttabelle)
            schriftAbschließen();
        if (m_stapel.size() == 1) {
            // The last paragraph had no \par to give it its alignment, so it gets it here. If a
            // \par is still pending, absatz has already done so.
            if (!m_absatzOffen)
                absatzformatSetzen();
            m_stapel.pop_back();
            m_fertig = true;
            return;
        }
        // A copy, because the pop destroys the original. The picture is inserted after the pop so
        // that the format and target of the surrounding group apply.
        const Gruppe alt = oben();
        m_stapel.pop_back();
        // m_pos is already behind "}", so the slice includes it. Text ahead of \pict is left out:
        // "{x\pict...}" is kept as "{\pict...}".
        if (alt.bildGruppe)
            bildEinfügen('{' + m_d.mid(alt.anfang, m_pos - alt.anfang));
    }

    void steuerung()
    {
        // Kept so that \pict can note where its raw copy begins.
        m_wortAnfang = m_pos;
        if (m_pos + 1 >= m_d.size()) {
            m_pos = m_d.size();
            return;
        }
        const char c = m_d[m_pos + 1];
        if (buchstabe(c)) {
            qsizetype i = m_pos + 1;
            while (i < m_d.size() && buchstabe(m_d[i]))
                ++i;
            // The view is cut at 32 letters, while i still runs past the whole word, so an
            // overlong word leaves no remains in the text.
            const std::string_view wort(m_d.constData() + m_pos + 1, size_t(std::min<qsizetype>(i - m_pos - 1, 32)));
            bool mitZahl = false;
            qint64 zahl = 0;
            bool negativ = false;
            // A minus belongs to the word only if a digit follows; in "\b-" it stays text.
            if (i + 1 < m_d.size() && m_d[i] == '-' && ziffer(m_d[i + 1])) {
                negativ = true;
                ++i;
            }
            while (i < m_d.size() && ziffer(m_d[i])) {
                mitZahl = true;
                // Capping at each digit keeps the next multiplication within 64 bits, however many
                // digits follow.
                zahl = std::min<qint64>(zahl * 10 + (m_d[i] - '0'), 1'000'000'000'000LL);
                ++i;
            }
            // One space ends the word and belongs to it; a second one is text.
            if (i < m_d.size() && m_d[i] == ' ')
                ++i;
            m_pos = i;
            zahl = std::clamp<qint64>(negativ ? -zahl : zahl, INT32_MIN, INT32_MAX);
            steuerwort(wort, mitZahl, int(zahl));
        } else if (c == '\'') {
            const int hoch = m_pos + 2 < m_d.size() ? hexwert(m_d[m_pos + 2]) : -1;
            const int tief = m_pos + 3 < m_d.size() ? hexwert(m_d[m_pos + 3]) : -1;
            // \'e4 becomes 14 * 16 + 4 = 228 and takes four characters. Without two valid hex
            // digits only \' is passed over, and the rest is read as ordinary input.
            m_pos += (hoch >= 0 && tief >= 0) ? 4 : 2;
            if (hoch >= 0 && tief >= 0 && !überspringen())
                byte(char(hoch * 16 + tief));
        } else {
            m_pos += 2;
            if (überspringen())
                return;
            steuersymbol(c);
        }
    }

    void steuersymbol(char c)
    {
        switch (c) {
        case '\\': case '{': case '}': zeichen(c); break;
        case '~': unicode(0x00A0); break;
        case '_': unicode(0x2011); break;
        // Flushed first because the next word may turn this group into a skipped one, where
        // textAbgeben throws text away.
        case '*': textAbgeben(); oben().sternchen = true; break;
        // A backslash before a line break acts like \par.
        case '\r': case '\n': absatz(); break;
        default: break; // \- \: \| and the like carry no text
        }
    }

    // The order of checks matters: \bin first, then fallback skipping, then the flush, and only
    // then words that change the group's target or format.
    void steuerwort(std::string_view w, bool mitZahl, int zahl)
    {
        // Handled even in skipped groups and fallback, because its raw bytes may contain braces
        // and must be stepped over.
        if (w == "bin") {
            binär(mitZahl ? zahl : 0);
            return;
        }
        if (überspringen())
            return;
        if (w != "u")
            textAbgeben();
        Gruppe& g = oben();
        if (g.ziel == Ziel::Überspringen)
            return;
        // \b and \b1 switch on, \b0 switches off.
        const bool an = !mitZahl || zahl != 0;
        if (g.sternchen) {
            g.sternchen = false;
            // Every other destination marked with \* is skipped, known or not. \shppict stays in
            // text mode so that the \pict inside it is found; its twin \nonshppict is in the skip
            // list, so the picture does not appear twice.
            if (w != "shppict") {
                g.ziel = Ziel::Überspringen;
                return;
            }
        }
        if (übergangen(w)) {
            g.ziel = Ziel::Überspringen;
        } else if (w == "fonttbl" || w == "colortbl") {
            // tables count only in the document's text, not inside a picture or table
            if (g.ziel != Ziel::Text)
                g.ziel = Ziel::Überspringen;
            else
                g.ziel = w == "fonttbl" ? Ziel::Schrifttabelle : Ziel::Farbtabelle;
        } else if (w == "pict") {
            if (g.ziel == Ziel::Text) {
                g.ziel = Ziel::Bild;
                g.bildGruppe = true;
                // what came before it in the group is text, already read
                g.anfang = m_wortAnfang;
                m_bild = {};
            }
        } else if (g.ziel == Ziel::Schrifttabelle) {
            // A new number also closes the previous entry, in case its ";" was left out.
            if (w == "f") {
                schriftAbschließen();
                m_eintrag = zahl;
            } else if (w == "fcharset") {
                m_eintragSeite = codeseiteVonZeichensatz(zahl);
            } else if (w == "cpg") {
                m_eintragSeite = zahl;
            } else if (w == "u" && mitZahl) {
                // The bytes gathered so far come before this character, so they are decoded first
                // to keep the name in order.
                m_schriftname += dekodieren(m_schriftBytes, m_eintragSeite);
                m_schriftname += QChar(char16_t(zahl < 0 ? zahl + 65536 : zahl));
                m_schriftBytes.clear();
                m_skip = g.uc;
            }
        } else if (g.ziel == Ziel::Farbtabelle) {
            const int wert = std::clamp(zahl, 0, 255);
            // The flag tells an entry that states black from an empty one, which means no colour.
            if (w == "red") m_rot = wert, m_farbeGesetzt = true;
            else if (w == "green") m_grün = wert, m_farbeGesetzt = true;
            else if (w == "blue") m_blau = wert, m_farbeGesetzt = true;
        } else if (g.ziel == Ziel::Bild) {
            bildwort(w, zahl);
        } else {
            textwort(g, w, mitZahl, zahl, an);
        }
    }

    void bildwort(std::string_view w, int zahl)
    {
        if (w == "pngblip") m_bild.art = Bildart::Png;
        else if (w == "jpegblip") m_bild.art = Bildart::Jpeg;
        else if (w == "dibitmap") m_bild.art = Bildart::Dib;
        else if (w == "wmetafile") m_bild.art = Bildart::Wmf;
        else if (w == "emfblip") m_bild.art = Bildart::Emf;
        else if (w == "wbitmap" || w == "macpict" || w == "pmmetafile") m_bild.art = Bildart::Unbekannt;
        else if (w == "picwgoal") m_bild.goalw = std::clamp(zahl, 0, 1'000'000);
        else if (w == "pichgoal") m_bild.goalh = std::clamp(zahl, 0, 1'000'000);
        else if (w == "picscalex") m_bild.scalex = std::clamp(zahl, 1, 1000);
        else if (w == "picscaley") m_bild.scaley = std::clamp(zahl, 1, 1000);
    }

    void textwort(Gruppe& g, std::string_view w, bool mitZahl, int zahl, bool an)
    {
        Zeichenformat& z = g.z;
        // Tables are flattened: a row ends as a paragraph and a cell as a tab.
        if (w == "par" || w == "row" || w == "nestrow") absatz();
        else if (w == "line") unicode(0x2028);
        else if (w == "tab" || w == "cell" || w == "nestcell") unicode('\t');
        else if (w == "emdash") unicode(0x2014);
        else if (w == "endash") unicode(0x2013);
        else if (w == "emspace") unicode(0x2003);
        else if (w == "enspace") unicode(0x2002);
        else if (w == "qmspace") unicode(0x2005);
        else if (w == "bullet") unicode(0x2022);
        else if (w == "lquote") unicode(0x2018);
        else if (w == "rquote") unicode(0x2019);
        else if (w == "ldblquote") unicode(0x201C);
        else if (w == "rdblquote") unicode(0x201D);
        else if (w == "u" && mitZahl) {
            unicode(char16_t(zahl < 0 ? zahl + 65536 : zahl));
            m_skip = g.uc;
        } else if (w == "uc") g.uc = std::clamp(zahl, 0, 10);
        else if (w == "pard") g.ausrichtung = Qt::AlignLeft;
        else if (w == "ql") g.ausrichtung = Qt::AlignLeft;
        else if (w == "qr") g.ausrichtung = Qt::AlignRight;
        else if (w == "qc") g.ausrichtung = Qt::AlignHCenter;
        else if (w == "qj") g.ausrichtung = Qt::AlignJustify;
        else if (w == "plain") z = {};
        else if (w == "f") z.schrift = zahl;
        else if (w == "fs") z.halbpunkte = std::clamp(zahl, 0, 3200);
        else if (w == "b") z.fett = an;
        else if (w == "i") z.kursiv = an;
        else if (w == "ulnone") z.unter = false;
        else if (w.substr(0, 2) == "ul" && w != "ulc") z.unter = an;
        else if (w == "cf") z.farbe = zahl;
        else if (w == "v") z.versteckt = an;
        else if (w == "ansicpg") m_codeseite = std::clamp(zahl, 0, 65535);
        else if (w == "ansi") m_codeseite = 1252;
        else if (w == "mac") m_codeseite = 10000;
        else if (w == "pc") m_codeseite = 437;
        else if (w == "pca") m_codeseite = 850;
    }

    void binär(int länge)
    {
        // Checked before the bytes are touched, so neither the append nor the jump can leave the
        // data.
        if (länge < 0 || länge > m_d.size() - m_pos) {
            m_fehler = QStringLiteral("\\bin länger als die Datei");
            return;
        }
        if (!m_stapel.empty() && oben().ziel == Ziel::Bild && !überspringen()) {
            if (m_bild.daten.size() + länge > m_g.bildbytes) {
                m_fehler = QStringLiteral("Bild zu groß");
                return;
            }
            m_bild.daten.append(m_d.constData() + m_pos, länge);
        }
        // The jump happens whatever the target is; only pictures keep the bytes.
        m_pos += länge;
    }

    void zeichen(char c)
    {
        if (m_stapel.empty())
            return;
        switch (oben().ziel) {
        case Ziel::Text:
            // The cast keeps bytes from 0x80 up, which a signed char would make negative.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                m_bytes.append(c);
            break;
        case Ziel::Schrifttabelle:
            if (c == ';')
                schriftAbschließen();
            else if (static_cast<unsigned char>(c) >= 0x20)
                m_schriftBytes.append(c);
            break;
        case Ziel::Farbtabelle:
            if (c == ';' && m_farben.size() < 4096) {
                // "{\colortbl;\red255;}" gives entry 0 without a colour and entry 1 as red, so
                // \cf0 leaves the default text colour.
                m_farben.push_back(m_farbeGesetzt ? QColor(m_rot, m_grün, m_blau) : QColor());
                m_rot = m_grün = m_blau = 0;
                m_farbeGesetzt = false;
            }
            break;
        case Ziel::Bild:
            nibble(hexwert(c));
            break;
        case Ziel::Überspringen:
            break;
        }
    }

    // Bytes from \'hh are taken as they are, since they may be the second half of a multi-byte
    // character. In a font name \'3b therefore does not end the entry as a plain ";" does.
    // Pictures and colour tables ignore them.
    void byte(char c)
    {
        if (m_stapel.empty())
            return;
        if (oben().ziel == Ziel::Text)
            m_bytes.append(c);
        else if (oben().ziel == Ziel::Schrifttabelle)
            m_schriftBytes.append(c);
    }

    void nibble(int wert)
    {
        if (wert < 0)
            return;
        if (m_bild.halb < 0) {
            // The first digit of a pair waits here; "4" then "d" gives 4 * 16 + 13 = 77. Line
            // breaks in between do no harm.
            m_bild.halb = wert;
            return;
        }
        if (m_bild.daten.size() >= m_g.bildbytes) {
            m_fehler = QStringLiteral("Bild zu groß");
            return;
        }
        m_bild.daten.append(char(m_bild.halb * 16 + wert));
        m_bild.halb = -1;
    }

    void unicode(char16_t c)
    {
        if (m_stapel.empty() || oben().ziel != Ziel::Text)
            return;
        // Bytes read earlier must reach m_text first, or the characters would swap places.
        bytesAbgeben();
        m_text.append(QChar(c));
    }

    // Looks at the font in force now, so pending bytes have to be decoded before \f or a brace
    // changes it.
    int codeseite()
    {
        const auto it = m_schriften.find(oben().z.schrift);
        if (it != m_schriften.end() && it->second.codeseite)
            return it->second.codeseite;
        return m_codeseite;
    }

    // Decodes the whole run at once, so that a character written as two \'hh keeps its halves
    // together.
    void bytesAbgeben()
    {
        if (m_bytes.isEmpty())
            return;
        m_text += dekodieren(m_bytes, codeseite());
        m_bytes.clear();
    }

    // Characters that would change the document's structure when inserted
    // become harmless ones.
    static void entschärfen(QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            // A complete pair is stepped over as one; a surrogate without its partner is replaced
            // below.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                ++i;
                continue;
            }
            if (QChar::isSurrogate(c) || c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 || c == 0x2029)
                text[i] = QChar(0xFFFD);
            else if (c < 0x20 && c != '\t')
                text[i] = QChar(' ');
        }
    }

    void textAbgeben()
    {
        if (m_stapel.empty())
            return;
        bytesAbgeben();
        // A high surrogate waits for its partner: LibreOffice writes the two
        // halves with a \uc between them.
        QString rest;
        if (!m_text.isEmpty() && m_text.back().isHighSurrogate()) {
            rest = m_text.back();
            m_text.chop(1);
        }
        if (m_text.isEmpty()) {
            // Even with nothing to insert, a waiting high surrogate goes back for the next call.
            // It then takes the format in force when its partner arrives.
            m_text = rest;
            return;
        }
        const Gruppe& g = oben();
        // Hidden text and leftovers from other targets fall through and are dropped, with no
        // paragraph opened for them.
        if (g.ziel == Ziel::Text && !g.z.versteckt) {
            entschärfen(m_text);
            // Has to come before the insertion, or the text would land in the paragraph that \par
            // has just ended.
            absatzÖffnen();
            m_zeichenzahl += m_text.size();
            if (m_zeichenzahl > m_g.zeichen)
                m_fehler = QStringLiteral("zu viel Text");
            else
                m_cursor.insertText(m_text, zeichenformat());
        }
        m_text = rest;
    }

    // Sets only what the RTF states, leaving the rest to the document's defaults. \fs25 means 12.5
    // points; a colour index outside the table is ignored.
    QTextCharFormat zeichenformat()
    {
        const Zeichenformat& z = oben().z;
        QTextCharFormat f;
        const auto schrift = m_schriften.find(z.schrift);
        if (schrift != m_schriften.end() && !schrift->second.name.isEmpty())
            f.setFontFamilies(QStringList{schrift->second.name});
        if (z.halbpunkte > 0)
            f.setFontPointSize(z.halbpunkte / 2.0);
        if (z.fett)
            f.setFontWeight(QFont::Bold);
        if (z.kursiv)
            f.setFontItalic(true);
        if (z.unter)
            f.setFontUnderline(true);
        if (z.farbe >= 0 && z.farbe < int(m_farben.size()) && m_farben[size_t(z.farbe)].isValid())
            f.setForeground(m_farben[size_t(z.farbe)]);
        return f;
    }

    // A \par ends its paragraph; the next one begins only when something
    // follows, so a final \par adds no empty paragraph.
    void absatzÖffnen()
    {
        if (!m_absatzOffen)
            return;
        m_absatzOffen = false;
        // Counts the breaks inserted, so the document's first paragraph is not included.
        if (++m_absatzzahl > m_g.absätze) {
            m_fehler = QStringLiteral("zu viele Absätze");
            return;
        }
        m_cursor.insertBlock();
    }

    // For "a\par\par b" the second \par finds no text to flush but a paragraph still pending.
    // Opening it here keeps the empty line. The alignment is set afterwards, so it reaches the
    // paragraph that this \par ends.
    void absatz()
    {
        if (oben().ziel != Ziel::Text)
            return;
        textAbgeben();
        absatzÖffnen();
        absatzformatSetzen();
        m_absatzOffen = true;
    }

    void absatzformatSetzen()
    {
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setAlignment(oben().ausrichtung);
        m_cursor.setBlockFormat(format);
        // Length 1 means only the separator, an empty paragraph. With no text to carry a font, the
        // block's own character format sets its height.
        if (m_cursor.block().length() == 1)
            m_cursor.setBlockCharFormat(zeichenformat());
    }

    // Resets the entry state even when nothing was stored, so the next entry starts clean. A
    // number that appears twice keeps its later definition.
    void schriftAbschließen()
    {
        if (m_eintrag >= 0 && m_schriften.size() < 4096) {
            // a decoder may turn a stray byte into a control character; a
            // tab or ";" (from \u or \'hh) cannot stand in a font table
            QString name = m_schriftname + dekodieren(m_schriftBytes, m_eintragSeite);
            entschärfen(name);
            name.replace(u'\t', u' ').replace(u';', u' ');
            m_schriften[m_eintrag] = {name.trimmed(), m_eintragSeite};
        }
        m_eintrag = -1;
        m_eintragSeite = 0;
        m_schriftBytes.clear();
        m_schriftname.clear();
    }

    // Runs after the picture's group was popped, so oben() is the group around it.
    void bildEinfügen(const QByteArray& gruppe)
    {
        const Gruppe& g = oben();
        if (g.ziel != Ziel::Text || g.z.versteckt)
            return;
        QImage bild = bildDekodieren(m_bild.art, m_bild.daten, m_g.bildkante);
        // Pictures shown from PNG or DIB data can be written again as PNG. The others, including
        // undecodable ones, keep their original group.
        const bool alsPng = !bild.isNull() && (m_bild.art == Bildart::Png || m_bild.art == Bildart::Dib);
        const auto seite = [&](int goal, int pixel, int skala) {
            // 15 twips make one pixel: a goal of 1440 gives 96, and at a scale of 50 gives 48.
            // Without a goal the pixel size counts, and 100 if there is no picture either.
            const double px = goal > 0 ? goal / 15.0 : (pixel > 0 ? pixel : 100);
            return std::clamp(px * skala / 100.0, 1.0, 4000.0);
        };
        QTextImageFormat format;
        format.merge(zeichenformat());
        format.setWidth(seite(m_bild.goalw, bild.width(), m_bild.scalex));
        format.setHeight(seite(m_bild.goalh, bild.height(), m_bild.scaley));
        // Only after the size is worked out, or the placeholder's own 16 pixels would be used.
        if (bild.isNull())
            bild = platzhalter();
        if (!alsPng)
            format.setProperty(RohbildEigenschaft, gruppe);
        const QString name = neuerBildname();
        format.setName(name);
        m_doc.addResource(QTextDocument::ImageResource, QUrl(name), bild);
        absatzÖffnen();
        // A picture counts as one character towards the text limit.
        if (++m_zeichenzahl > m_g.zeichen)
            m_fehler = QStringLiteral("zu viel Text");
        else
            m_cursor.insertImage(format);
    }

    const QByteArray& m_d;
    QTextDocument& m_doc;
    const Grenzen& m_g;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;
    qsizetype m_wortAnfang = 0;
    std::vector<Gruppe> m_stapel;
    QString m_fehler;
    bool m_fertig = false;
    int m_skip = 0;
    int m_codeseite = 1252;
    QByteArray m_bytes;
    // Decoded text, which in reading order comes before the bytes still waiting in m_bytes.
    QString m_text;
    std::map<int, Schrift> m_schriften;
    int m_eintrag = -1;
    int m_eintragSeite = 0;
    QByteArray m_schriftBytes;
    QString m_schriftname; // what \u gave before the bytes
    std::vector<QColor> m_farben;
    int m_rot = 0, m_grün = 0, m_blau = 0;
    bool m_farbeGesetzt = false;
    Bildzustand m_bild;
    // Set when a \par was read and the next paragraph is not yet inserted.
    bool m_absatzOffen = false;
    int m_absatzzahl = 0;
    qint64 m_zeichenzahl = 0;
};

} // namespace

// Clears the target before anything is checked, so a rejected file leaves it empty. Undo is off
// while reading so that no steps are recorded, and its former setting returns on failure too,
// since errors come back as a result.
Leseergebnis rtfLesen(const QByteArray& rtf, QTextDocument& ziel, const Grenzen& grenzen)
{
    ziel.clear();
    const bool rückgängig = ziel.isUndoRedoEnabled();
    ziel.setUndoRedoEnabled(false);
    Leser leser(rtf, ziel, grenzen);
    Leseergebnis ergebnis = leser.lesen();
    ziel.setUndoRedoEnabled(rückgängig);
    return ergebnis;
}

} // namespace kh::rtf
