// The address checks of the URL windows: the scheme test that both windows
// make, and the address the browser is sent to, which its navigation filter
// must accept again and which always passed the scheme test.
#include "FuzzExpect.h"

#include "checks/CheckText.h"
#include "platform/BrowserAddress.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

QString asciiLower(QString text)
{
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const bool passes = checks::passesSchemeTest(text);
    const QString lower = asciiLower(text);
    // Every http or https address in any mix of case passes.
    if (lower.contains(u"http://") || lower.contains(u"https://"))
        FUZZ_EXPECT(passes);
    // Trimming spaces never makes an address pass that did not.
    FUZZ_EXPECT(checks::passesSchemeTest(checks::trimSpaces(text)) == passes);

    const std::optional<QUrl> address = platform::browserAddress(text);
    if (!address)
        return 0;
    FUZZ_EXPECT(platform::isBrowserAddress(*address));
    const bool emptyPage = *address == QUrl(QString::fromLatin1(platform::kEmptyPageAddress));
    FUZZ_EXPECT(emptyPage || ((address->scheme() == u"http" || address->scheme() == u"https")
                              && !address->host().isEmpty()));
    FUZZ_EXPECT(emptyPage || passes);
    // The address as the engine hands it back to the navigation filter.
    FUZZ_EXPECT(platform::isBrowserAddress(QUrl::fromEncoded(address->toEncoded())));
    return 0;
}
