#pragma once
#include <QColor>
#include <QTextEdit>
#include <optional>

class QPrinter;

namespace kh {

struct Markierungsstil;

// The rich text box of the story, gallery and mail screens: a QTextEdit
// with the operations the screens use, storing its content as RTF.
//
// Positions and lengths count characters of the plain text from 0; a
// paragraph break is one character, "\r" in `Text` and `SelText`. A picture
// is one character (U+FFFC). The Sel* format reads act on the selection, or
// with nothing selected on the caret; over a selection that mixes values
// they give no value. Setting them with nothing selected sets the format of
// what is typed next.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* eltern = nullptr);

    // Replaces the content with the RTF file. False when the file is missing
    // or cannot be read; the box is then empty. A file that exists but cannot
    // be read is remembered: `SaveFile` refuses to write over it.
    bool LoadFile(const QString& pfad);
    // Writes the content atomically; false when it could not be written or
    // the path is a file this box could not read.
    bool SaveFile(const QString& pfad);
    // True while the last `LoadFile` found a file it could not read.
    bool Unlesbar() const { return !m_unlesbar.isEmpty(); }
    QString Fehler() const { return m_fehler; }

    QString Text() const;
    void setText(const QString& text); // plain text, replacing everything

    int SelStart() const;
    void setSelStart(int start); // caret there, nothing selected
    int SelLength() const;
    void setSelLength(int länge); // selects from SelStart on
    QString SelText() const;
    void setSelText(const QString& text); // "\r\n", "\r" or "\n" make a paragraph break

    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double punkte);
    std::optional<bool> SelBold() const;
    void setSelBold(bool an);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool an);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool an);
    std::optional<QColor> SelColor() const;
    void setSelColor(const QColor& farbe);
    // 0 left, 1 right, 2 centred
    std::optional<int> SelAlignment() const;
    void setSelAlignment(int ausrichtung);

    // `Font.Name`: the box's base font, used by text without a font of its own.
    QString FontName() const;
    void setFontName(const QString& name);

    // Read-only for the child, still selectable by mouse and keyboard.
    bool Locked() const { return m_locked; }
    void setLocked(bool gesperrt);
    QColor BackColor() const { return m_hintergrund; }
    void setBackColor(const QColor& farbe);

    // Prints the selection (with its pictures), or everything when nothing
    // is selected. False when printing failed.
    bool SelPrint(QPrinter& drucker);
    // The same on the default printer; false when there is none.
    bool Drucken();

    // Puts a picture in place of the selection, or at the caret.
    void BildEinfügen(const QImage& bild);
    // The paste message: the clipboard's picture, RTF or plain text.
    void Einfügen() { paste(); }

    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    void Refresh() { viewport()->repaint(); }

signals:
    // Raised for each typed character before it reaches the text.
    void KeyPress(int zeichen);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;
    QMimeData* createMimeDataFromSelection() const override;
    QVariant loadResource(int typ, const QUrl& name) override;

private:
    template <typename T, typename Lesen>
    std::optional<T> einheitlich(Lesen lesen) const;
    void formatSetzen(const QTextCharFormat& format);
    void dokumentÜbernehmen(QTextDocument* doc);
    // How far a school face draws above the ascent it declares.
    int überhang() const;
    // Room above the first line for umlaut dots drawn above the ascent.
    void randSetzen(QTextDocument& doc);
    // A change repaints the whole box, not only the lines' rectangles that
    // the layout names: a line's dots may stand in the line above.
    void ganzNeuZeichnenBeiÄnderung();
    QTextCharFormat wirksam(QTextCharFormat f) const;
    // Scrolls so that the caret's line shows its dots, which stand above
    // the rectangle the edit control brings into view; the first line shows
    // the box from its very top.
    void punkteZeigen();
    // The mark as the edit control paints it.
    Markierungsstil markierungsstil() const;

    bool m_locked = false;
    QColor m_hintergrund;
    QString m_unlesbar; // absolute path of a file that could not be read
    QString m_fehler;
};

} // namespace kh
