#pragma once
// The readable text of a web page, as the web pane stand-in shows it: the
// markup is dropped, script and style blocks with it, the common character
// references are decoded, line breaks and block ends start new lines and
// runs of blanks become one. Nothing of the page is run.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::webbrowser {

// The page's text (its bytes taken as UTF-8), cut to `maxLength` characters.
std::u16string PageText(std::string_view page, std::size_t maxLength = 65536);

// An "http://host[:port]/path" address split into its parts; false for any
// other address (other schemes, no host, a bad port).
bool SplitHttpAddress(std::u16string_view address, std::string& host, std::uint16_t& port, std::string& path);

}  // namespace platform::webbrowser
