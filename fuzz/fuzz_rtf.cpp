// Feeds arbitrary bytes to the RTF reader, then writes what it built and
// reads that again: neither may crash, hang or leak, whatever the input,
// and what we wrote must read back as the same story.
#include "Fuzzstart.h"
#include "platform/rtf/RtfLeser.h"
#include "platform/rtf/RtfSchreiber.h"

#include <QTextDocument>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t länge)
{
    const QByteArray rtf(reinterpret_cast<const char*>(daten), qsizetype(länge));
    QTextDocument doc;
    if (!kh::rtf::rtfLesen(rtf, doc).ok)
        return 0;
    const QByteArray geschrieben = kh::rtf::rtfSchreiben(doc);
    QTextDocument wieder;
    if (!kh::rtf::rtfLesen(geschrieben, wieder).ok)
        std::abort(); // our own output must always read back
    // with the same text, and writing it again gives the same file
    if (wieder.toRawText() != doc.toRawText() || kh::rtf::rtfSchreiben(wieder) != geschrieben)
        std::abort();
    return 0;
}
