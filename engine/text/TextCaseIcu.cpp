/*
 * Cases UTF-8 text with ICU: each call decodes it to UTF-16, cases it under the locale made from
 * the culture tag, and encodes the result back.
 */
#include "engine/text/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Engine {
namespace {

icu::Locale LocaleOf(std::string_view culture) {
    if (culture.empty()) return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(culture.data(), static_cast<int32_t>(culture.size())), status);
    // A tag that ICU reports as a failure gets the root locale's invariant rules, so casing still
    // gives a result.
    return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
}

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string ToUpperCase(std::string_view text, std::string_view culture) {
    icu::UnicodeString unicode = Unicode(text);
    return Utf8(unicode.toUpper(LocaleOf(culture)));
}

std::string ToLowerCase(std::string_view text, std::string_view culture) {
    icu::UnicodeString unicode = Unicode(text);
    return Utf8(unicode.toLower(LocaleOf(culture)));
}

std::string UpperCaseFirst(std::string_view text, std::string_view culture) {
    icu::UnicodeString unicode = Unicode(text);
    if (unicode.isEmpty()) return std::string(text);
    // Counted in UTF-16 units: 1 for "i", 2 for a character stored as a surrogate pair, which a
    // fixed 1 would split.
    const int32_t firstLength = unicode.moveIndex32(0, 1);
    icu::UnicodeString first(unicode, 0, firstLength);
    icu::UnicodeString rest(unicode, firstLength);
    // Upper-casing may lengthen the first part, so "ßa" gives "SSa".
    return Utf8(first.toUpper(LocaleOf(culture))) + Utf8(rest);
}

}  // namespace Engine
