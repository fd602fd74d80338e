#pragma once
#include <QImage>
#include <QString>
#include <QTextFormat>
#include <memory>

class QTextCursor;
class QTextDocument;

namespace kh::rtf {

// A picture the box shows but cannot write as PNG (a metafile, a JPEG, a
// format it cannot decode) keeps its original \pict group here, byte for
// byte, and is written back unchanged.
inline constexpr int RohbildEigenschaft = QTextFormat::UserProperty + 1;

// A name for a new picture resource, unique in the whole program, so that
// pictures can move between documents without clashing.
QString neuerBildname();

// The picture behind an image format of `doc` (null when there is none).
QImage bildVon(const QTextDocument& doc, const QString& name);

// Gives `nach` the pictures that the text of `text` uses, taken from `von`.
void bilderÜbernehmen(const QTextDocument& text, const QTextDocument& von, QTextDocument& nach);

// A new document holding the selection of `cursor` (or everything when
// nothing is selected) with its pictures and the source's default font.
std::unique_ptr<QTextDocument> auszug(const QTextCursor& cursor);

} // namespace kh::rtf
