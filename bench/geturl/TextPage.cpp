/*
 * Appends numbered lines of 6 to 14 words until the page reaches the size, then cuts it to that
 * exact size.
 */
#include "TextPage.h"

namespace bench {

QByteArray makeTextPage(qsizetype bytes)
{
    static constexpr const char *kWords[] = {"workstation", "client", "verify", "address", "document",
                                             "transfer",    "window", "text",   "line",    "page"};
    QByteArray page;
    page.reserve(bytes + 128);
    for (int line = 1; page.size() < bytes; ++line) {
        page += QByteArray::number(line).rightJustified(7, '0');
        for (int word = 0; word < 6 + line % 9; ++word) {
            page += ' ';
            page += kWords[(line + word * 3) % 10];
        }
        page += ".\n";
    }
    page.truncate(bytes);
    // The cut may split a line, so the last byte is forced to a line feed.
    if (!page.isEmpty())
        page.back() = '\n';
    return page;
}

} // namespace bench
