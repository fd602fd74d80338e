/*
 * Shows and edits formatted text in a QTextEdit and moves it to and from RTF files, the clipboard
 * and the printer. LoadFile() parses into a fresh document and hands it to dokumentÜbernehmen(),
 * which gives it font, margin and undo before putting it into the box; SaveFile() writes the
 * current document unless its path is the one kept in m_unlesbar. The readers of character formats
 * go through einheitlich(), their setters through formatSetzen(). The height measured by
 * überhang() is shared by the top margin, the scrolling and the painting, which must agree on it.
 */
#include "platform/RichTextBox.h"

#include "platform/Dateirechte.h"
#include "platform/Markierungsform.h"
#include "platform/Zeilenueberhang.h"
#include "platform/rtf/RtfDokument.h"
#include "platform/rtf/RtfLeser.h"
#include "platform/rtf/RtfSchreiber.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPointer>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace kh {
namespace {

// Paragraph and line breaks show as one "\r" each, so that positions taken
// from the text match the box's.
QString umbrücheAlsCr(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\r');
    text.replace(QChar::LineSeparator, u'\r');
    return text;
}

QString absolut(const QString& pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// The school faces at the largest size a story takes: Comfortaa draws its
// umlaut dots up to 9 px above the ascent it declares, where the first line
// would lose them to the box's edge and a later line reaches into the one
// above.
int umlautraum(const QPaintDevice* gerät)
{
    qreal raum = 0;
    for (const char* name : {"KorvoN", "KorvoS", "KorvoB"})
        for (const bool fett : {false, true})
            for (const bool kursiv : {false, true}) {
                QFont f{QString::fromLatin1(name)};
                f.setPointSizeF(36);
                f.setBold(fett);
                f.setItalic(kursiv);
                const QFontMetricsF maß(f, gerät);
                // The top of the bounding box is negative above the baseline, so its negation is
                // the height drawn. A top of -45.2 with an ascent of 38 stands out by 7.2, which
                // the return below makes 8 + 1 = 9 pixels. A face that keeps within its ascent
                // leaves `raum` as it is.
                raum = std::max(raum, -maß.tightBoundingRect(QStringLiteral("ÄÖÜ")).top() - maß.ascent());
            }
    return int(std::ceil(raum)) + 1;
}

} // namespace

RichTextBox::RichTextBox(QWidget* eltern) : QTextEdit(eltern)
{
    setAcceptRichText(false);
    setBackColor(palette().color(QPalette::Base));
    randSetzen(*document());
    ganzNeuZeichnenBeiÄnderung();
    connect(this, &QTextEdit::selectionChanged, viewport(), qOverload<>(&QWidget::update));
}

int RichTextBox::überhang() const
{
    // Measured once for the whole program, with the first box that asks as the paint device, since
    // twelve fonts have to be tried.
    static const int raum = umlautraum(this);
    return raum;
}

void RichTextBox::ganzNeuZeichnenBeiÄnderung()
{
    // The layout belongs to the document, so this link must be made anew whenever the box takes on
    // another one.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, viewport(),
            qOverload<>(&QWidget::update));
}

void RichTextBox::randSetzen(QTextDocument& doc)
{
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    // Counted from the document margin and not from the present top margin, so that a second call
    // on the same document does not add the room twice.
    f.setTopMargin(doc.documentMargin() + überhang());
    doc.rootFrame()->setFrameFormat(f);
    // Room for the dots is no step a child can undo.
    doc.clearUndoRedoStacks();
}

bool RichTextBox::LoadFile(const QString& pfad)
{
    m_unlesbar.clear();
    m_fehler.clear();
    // The file is parsed into a document of its own, away from the one on show. On failure it is
    // emptied and put into the box all the same, so the former content goes in either case.
    auto* doc = new QTextDocument(this);
    const QFileInfo info(pfad);
    QFile datei(pfad);
    const qint64 grenze = rtf::Grenzen{}.dateigröße;
    if (!info.exists()) {
        m_fehler = QStringLiteral("Datei fehlt");
    } else if (!info.isFile()) {
        // a folder, pipe or device would block or never end
        m_fehler = QStringLiteral("keine gewöhnliche Datei");
    } else if (!datei.open(QIODevice::ReadOnly)) {
        m_fehler = datei.errorString();
    } else {
        // One byte more than the limit is asked for, so that an oversized file shows by its length
        // without being read whole: with a limit of 1000, 1000 bytes pass and 1001 mean too large.
        const QByteArray inhalt = datei.read(grenze + 1);
        if (datei.error() != QFileDevice::NoError)
            m_fehler = datei.errorString();
        else if (inhalt.size() > grenze)
            m_fehler = QStringLiteral("Datei zu groß");
        else if (const rtf::Leseergebnis e = rtf::rtfLesen(inhalt, *doc); !e.ok)
            m_fehler = e.fehler;
    }
    if (!m_fehler.isEmpty()) {
        doc->clear();
        // A missing file is not remembered, so SaveFile() may still create it under that name.
        if (info.exists())
            m_unlesbar = absolut(pfad);
    }
    dokumentÜbernehmen(doc);
    return m_fehler.isEmpty();
}

bool RichTextBox::SaveFile(const QString& pfad)
{
    m_fehler.clear();
    // Both sides are absolute, so a relative spelling of the remembered path is refused as well.
    if (!m_unlesbar.isEmpty() && absolut(pfad) == m_unlesbar) {
        m_fehler = QStringLiteral("Datei war unlesbar und bleibt unverändert");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failure
    // before that leaves the old file as it was.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        m_fehler = datei.errorString();
        return false;
    }
    const QByteArray inhalt = rtf::rtfSchreiben(*document());
    Dateirechte::freigeben(datei);
    if (datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        m_fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    return true;
}

// `doc` has to be a child of this box: by that parent the next call knows it as ours and frees it.
void RichTextBox::dokumentÜbernehmen(QTextDocument* doc)
{
    doc->setDefaultFont(font());
    randSetzen(*doc);
    doc->setUndoRedoEnabled(true);
    // setDocument() may itself delete the old document. The guarded pointer then turns null, and
    // the check below neither reads freed memory nor deletes twice.
    const QPointer<QTextDocument> alt = document();
    setDocument(doc);
    ganzNeuZeichnenBeiÄnderung();
    // the edit control deletes only the document it made itself; one loaded
    // earlier is ours, and with its pictures it would stay until the box goes
    if (alt && alt != doc && alt->parent() == this)
        delete alt;
    moveCursor(QTextCursor::Start);
}

QString RichTextBox::Text() const
{
    return umbrücheAlsCr(document()->toRawText());
}

void RichTextBox::setText(const QString& text)
{
    clear();
    // A cleared document starts with a fresh root frame, so the room for the dots must be given
    // again. It comes before the text because randSetzen() also empties the undo stack.
    randSetzen(*document());
    setSelText(text);
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    // The character count includes the closing paragraph mark, so the last caret position is one
    // less: "abc" counts 4, and a start of 10 lands on 3, one of -5 on 0.
    c.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    // textCursor() hands out a copy; the box's own caret moves only when the copy is set back.
    setTextCursor(c);
    punkteZeigen();
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelLength(int länge)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    // The end stops at the last caret position, and a negative length counts as 0. In "abcdef"
    // with the start at 4, a length of 5 ends at 6, so that SelLength() then gives 2.
    const int ende = std::clamp(start + std::max(länge, 0), start, document()->characterCount() - 1);
    c.setPosition(start);
    c.setPosition(ende, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const
{
    return umbrücheAlsCr(textCursor().selectedText());
}

void RichTextBox::setSelText(const QString& text)
{
    QString t = text;
    // The pair must go first; replaced singly, its "\r" would become a second paragraph break.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QTextCursor c = textCursor();
    c.insertText(t);
    setTextCursor(c);
    punkteZeigen();
}

// The format as shown: what a fragment leaves unset comes from the box.
QTextCharFormat RichTextBox::wirksam(QTextCharFormat f) const
{
    // The family may be held as a list or as a single name, so it counts as unset only when both
    // are empty.
    if (f.fontFamilies().toStringList().isEmpty() && f.stringProperty(QTextFormat::FontFamily).isEmpty())
        f.setFontFamilies(QStringList{font().family()});
    if (f.fontPointSize() <= 0)
        f.setFontPointSize(font().pointSizeF());
    if (f.foreground().style() == Qt::NoBrush)
        f.setForeground(palette().color(QPalette::Text));
    return f;
}

// Reads one property from each stretch of equal format in the selection and gives up at the first
// value that differs from the one before. With bold "ab" followed by plain "cd", SelBold() gives
// true for the selection 0 to 2 and no value for 0 to 3.
template <typename T, typename Lesen>
std::optional<T> RichTextBox::einheitlich(Lesen lesen) const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return lesen(wirksam(c.charFormat()));
    const int anfang = c.selectionStart(), ende = c.selectionEnd();
    std::optional<T> wert;
    for (QTextBlock b = document()->findBlock(anfang); b.isValid() && b.position() < ende; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // The walk begins at the start of the paragraph, so stretches wholly before the
            // selection turn up too. One that merely touches an end of the selection does not
            // count.
            if (f.position() + f.length() <= anfang || f.position() >= ende)
                continue;
            const T v = lesen(wirksam(f.charFormat()));
            if (!wert)
                wert = v;
            else if (*wert != v)
                return std::nullopt;
        }
    // A selection may hold no text at all, such as the break of an empty paragraph alone; the
    // format at the caret then answers.
    if (!wert)
        return lesen(wirksam(c.charFormat()));
    return wert;
}

void RichTextBox::formatSetzen(const QTextCharFormat& format)
{
    // Merging changes only the properties set in `format`. Each setter therefore passes a format
    // holding just its own, and the rest of the text's look stays.
    mergeCurrentCharFormat(format);
}

std::optional<QString> RichTextBox::SelFontName() const
{
    return einheitlich<QString>([](const QTextCharFormat& f) {
        const QStringList namen = f.fontFamilies().toStringList();
        return namen.isEmpty() ? f.stringProperty(QTextFormat::FontFamily) : namen.first();
    });
}

void RichTextBox::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    formatSetzen(f);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    return einheitlich<double>([](const QTextCharFormat& f) { return f.fontPointSize(); });
}

void RichTextBox::setSelFontSize(double punkte)
{
    QTextCharFormat f;
    f.setFontPointSize(punkte);
    formatSetzen(f);
}

std::optional<bool> RichTextBox::SelBold() const
{
    return einheitlich<bool>([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}

void RichTextBox::setSelBold(bool an)
{
    QTextCharFormat f;
    f.setFontWeight(an ? QFont::Bold : QFont::Normal);
    formatSetzen(f);
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return einheitlich<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void RichTextBox::setSelItalic(bool an)
{
    QTextCharFormat f;
    f.setFontItalic(an);
    formatSetzen(f);
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return einheitlich<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool an)
{
    QTextCharFormat f;
    f.setFontUnderline(an);
    formatSetzen(f);
}

std::optional<QColor> RichTextBox::SelColor() const
{
    // Plain RGB values are compared because QColor's own equality also regards how a colour is
    // stored, which would make equal colours look mixed. Transparency is dropped on the way.
    const auto rgb = einheitlich<QRgb>([](const QTextCharFormat& f) { return f.foreground().color().rgb(); });
    if (!rgb)
        return std::nullopt;
    return QColor(*rgb);
}

void RichTextBox::setSelColor(const QColor& farbe)
{
    QTextCharFormat f;
    f.setForeground(farbe);
    formatSetzen(f);
}

std::optional<int> RichTextBox::SelAlignment() const
{
    const QTextCursor c = textCursor();
    const auto wert = [](const QTextBlock& b) {
        const Qt::Alignment a = b.blockFormat().alignment();
        // Unset and justified paragraphs read as 0, like left-aligned ones.
        return (a & (Qt::AlignRight | Qt::AlignTrailing)) ? 1 : (a & Qt::AlignHCenter) ? 2 : 0;
    };
    QTextBlock b = document()->findBlock(c.selectionStart());
    const int erste = wert(b);
    // A paragraph that begins just where the selection ends is left out: with paragraphs at 0 and
    // 5, a selection from 0 to 5 asks only the first. With nothing selected the loop ends at once
    // and the caret's paragraph answers.
    for (b = b.next(); b.isValid() && b.position() < c.selectionEnd(); b = b.next())
        if (wert(b) != erste)
            return std::nullopt;
    return erste;
}

void RichTextBox::setSelAlignment(int ausrichtung)
{
    QTextBlockFormat f;
    f.setAlignment(ausrichtung == 1 ? Qt::AlignRight : ausrichtung == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    QTextCursor c = textCursor();
    c.mergeBlockFormat(f);
    setTextCursor(c);
}

QString RichTextBox::FontName() const
{
    return font().family();
}

void RichTextBox::setFontName(const QString& name)
{
    QFont f = font();
    f.setFamilies(QStringList{name});
    setFont(f);
    document()->setDefaultFont(f);
}

void RichTextBox::setLocked(bool gesperrt)
{
    m_locked = gesperrt;
    setReadOnly(gesperrt);
    // This must follow setReadOnly(), which sets interaction flags of its own and would take
    // selecting by keyboard away again.
    setTextInteractionFlags(gesperrt ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                     : Qt::TextEditorInteraction);
}

void RichTextBox::setBackColor(const QColor& farbe)
{
    m_hintergrund = farbe;
    QPalette p = palette();
    p.setColor(QPalette::Base, farbe);
    setPalette(p);
}

bool RichTextBox::SelPrint(QPrinter& drucker)
{
    m_fehler.clear();
    const auto doc = rtf::auszug(textCursor());
    doc->print(&drucker);
    // print() returns nothing, so the printer's state afterwards is the only sign of failure.
    if (drucker.printerState() == QPrinter::Error || drucker.printerState() == QPrinter::Aborted) {
        m_fehler = QStringLiteral("Drucken fehlgeschlagen");
        return false;
    }
    return true;
}

bool RichTextBox::Drucken()
{
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) {
        m_fehler = QStringLiteral("kein Drucker");
        return false;
    }
    QPrinter drucker(standard, QPrinter::HighResolution);
    return SelPrint(drucker);
}

void RichTextBox::BildEinfügen(const QImage& bild)
{
    if (bild.isNull())
        return;
    const QString name = rtf::neuerBildname();
    // The picture must be in the document under its new name before the text refers to it, since
    // loadResource() supplies nothing for a name that is not found.
    document()->addResource(QTextDocument::ImageResource, QUrl(name), bild);
    QTextCursor c = textCursor();
    // the picture takes the format at the caret, so that text typed after
    // it keeps font, size and colour
    QTextCharFormat umgebung = c.charFormat();
    // Behind another picture, the format at the caret is that picture's own. What describes the
    // picture is cleared, so that only the text properties pass to the new one.
    for (const int p : {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
                        int(QTextFormat::ImageHeight), rtf::RohbildEigenschaft})
        umgebung.clearProperty(p);
    QTextImageFormat f;
    f.merge(umgebung);
    f.setName(name);
    f.setWidth(bild.width());
    f.setHeight(bild.height());
    c.insertImage(f);
    setTextCursor(c);
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    // The signal goes out for a locked box too. Keys without text, such as the arrows, raise none,
    // and a character beyond U+FFFF raises two, one for each UTF-16 half.
    for (const QChar c : e->text())
        emit KeyPress(c.unicode());
    // Shift+Enter would make a line break inside the paragraph; the box
    // knows paragraphs only.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent ohneShift(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text());
        QTextEdit::keyPressEvent(&ohneShift);
        // Qt looks at the original event to decide whether the parent gets the key, so the answer
        // given to the copy is carried back.
        e->setAccepted(ohneShift.isAccepted());
    } else {
        QTextEdit::keyPressEvent(e);
    }
    punkteZeigen();
}

void RichTextBox::punkteZeigen()
{
    const QTextCursor c = textCursor();
    const QTextLayout* l = c.block().layout();
    const QTextLine zeile = l->lineForTextPosition(c.positionInBlock());
    if (!zeile.isValid())
        return;
    // A line's y counts from its paragraph, so the paragraph's position is added to make it
    // comparable with the scroll bar's value.
    const qreal oben = l->position().y() + zeile.y();
    QScrollBar& leiste = *verticalScrollBar();
    // only a line the control has just brought into view: a key that moves
    // nothing leaves a box scrolled away from the caret where it is
    if (oben < leiste.value() - 1 || oben + zeile.height() > leiste.value() + viewport()->height() + 1)
        return;
    const bool ersteZeile = c.block() == document()->firstBlock() && zeile.lineNumber() == 0;
    const int ziel = ersteZeile ? 0 : int(std::floor(oben)) - überhang();
    // the line's foot stays in view
    const int neu = std::max(ziel, int(std::ceil(oben + zeile.height())) - viewport()->height());
    // Scrolls upwards only; a smaller value already shows the dots.
    if (neu < leiste.value())
        leiste.setValue(neu);
}

void RichTextBox::paintEvent(QPaintEvent* e)
{
    // A line starting just below the area to paint may have its dots in it.
    const QRect bereich = e->rect().adjusted(0, 0, 0, überhang());
    QPaintEvent weiter(bereich);
    QTextEdit::paintEvent(&weiter);
    const QTextCursor auswahl = textCursor();
    if (!auswahl.hasSelection())
        return;
    QPainter p(viewport());
    const QPoint versatz(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // From here on all is in document coordinates: the painter is shifted back by the scroll
    // offset and the rectangles forward by it. In a box scrolled down by 100, what lies at 120 in
    // the document is painted at 20.
    p.translate(-versatz);
    const Markierungsstil stil = markierungsstil();
    const QRect sicht = bereich.translated(versatz);
    const QRegion form = Markierungsform(*document(), auswahl, sicht, stil.ganzeBreite);
    ÜberhangNachzeichnen(p, *document(), auswahl, form, sicht, überhang(), stil, cursorRect().translated(versatz));
}

Markierungsstil RichTextBox::markierungsstil() const
{
    // The mark changes colour with the focus, as the palette keeps separate brushes for both
    // states.
    const QPalette::ColorGroup gruppe = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QStyleOption art;
    art.initFrom(this);
    return {palette().brush(gruppe, QPalette::Highlight), palette().brush(gruppe, QPalette::HighlightedText),
            palette().color(QPalette::Text), style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &art, this) != 0};
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* quelle) const
{
    return quelle->hasImage() || quelle->hasFormat(QStringLiteral("text/rtf"))
           || quelle->hasFormat(QStringLiteral("application/rtf")) || quelle->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData* quelle)
{
    // Pasted and dropped data both arrive here, so this one check covers the two.
    if (m_locked)
        return;
    if (quelle->hasImage()) {
        BildEinfügen(qvariant_cast<QImage>(quelle->imageData()));
        return;
    }
    for (const QString& art : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
        if (!quelle->hasFormat(art))
            continue;
        QTextDocument eingefügt;
        // RTF that cannot be parsed ends the search, and the plain text below is taken if there is
        // any.
        if (!rtf::rtfLesen(quelle->data(art), eingefügt).ok)
            break;
        rtf::bilderÜbernehmen(eingefügt, eingefügt, *document());
        QTextCursor c = textCursor();
        c.insertFragment(QTextDocumentFragment(&eingefügt));
        setTextCursor(c);
        return;
    }
    if (quelle->hasText())
        setSelText(quelle->text());
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    auto* daten = new QMimeData;
    const QTextCursor c = textCursor();
    daten->setText(c.selection().toPlainText());
    // RTF goes along with the plain text, so that copying within the box keeps the formats:
    // insertFromMimeData() looks for RTF before text.
    daten->setData(QStringLiteral("text/rtf"), rtf::rtfSchreiben(*rtf::auszug(c)));
    return daten;
}

QVariant RichTextBox::loadResource(int, const QUrl&)
{
    return {}; // pictures live in the document; nothing is fetched from elsewhere
}

} // namespace kh
