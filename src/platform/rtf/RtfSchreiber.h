#pragma once
#include <QByteArray>

class QTextDocument;

namespace kh::rtf {

// Writes the document in the program's one RTF dialect: Windows-1252 text
// with \'hh and \uN? beyond it, font and colour tables, font, size, bold,
// italic, underline, colour, alignment, one \par per paragraph, pictures as
// PNG (or their kept original group).
QByteArray rtfSchreiben(const QTextDocument& doc);

} // namespace kh::rtf
