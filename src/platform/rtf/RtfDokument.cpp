/*
 * Helpers for moving pictures along with text between documents. Image formats refer to their
 * picture by name only, so copied text needs the resource registered under the same name in its
 * new document. auszug copies the fragment first and then lets bilderÜbernehmen walk the result,
 * fetching what it mentions through bildVon.
 */
#include "platform/rtf/RtfDokument.h"

#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <atomic>

namespace kh::rtf {

QString neuerBildname()
{
    // Atomic, so that two threads cannot draw the same number.
    static std::atomic<quint64> zähler{0};
    return QStringLiteral("kh-bild:%1").arg(++zähler);
}

QImage bildVon(const QTextDocument& doc, const QString& name)
{
    const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(name));
    // The resource may be stored as either type; both come back as QImage.
    if (v.typeId() == QMetaType::QImage)
        return v.value<QImage>();
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>().toImage();
    return {};
}

void bilderÜbernehmen(const QTextDocument& text, const QTextDocument& von, QTextDocument& nach)
{
    for (QTextBlock b = text.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            const QImage bild = bildVon(von, name);
            if (!bild.isNull())
                nach.addResource(QTextDocument::ImageResource, QUrl(name), bild);
        }
}

std::unique_ptr<QTextDocument> auszug(const QTextCursor& cursor)
{
    const QTextDocument& quelle = *cursor.document();
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(quelle.defaultFont());
    QTextCursor ziel(doc.get());
    if (cursor.hasSelection())
        ziel.insertFragment(cursor.selection());
    else
        ziel.insertFragment(QTextDocumentFragment(&quelle));
    // The copy serves as both text and target, so only pictures inside the excerpt are taken over.
    bilderÜbernehmen(*doc, quelle, *doc);
    return doc;
}

} // namespace kh::rtf
