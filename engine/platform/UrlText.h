#pragma once
// Building links from outside text. Anything that did not come from the code itself (a player's
// name, a version, a message) goes into a link only percent-encoded.
#include <string>
#include <string_view>

namespace iw::url {

// Every byte of `text` except the unreserved characters (A-Z a-z 0-9 - . _ ~) written as %XX with
// upper-case hex digits; a space is %20, UTF-8 sequences are encoded byte by byte.
std::string percentEncode(std::string_view text);

// "mailto:<address>?subject=<subject>&body=<body>", each part percent-encoded ('@' kept in the
// address); an empty subject or body is left out.
std::string mailto(std::string_view address, std::string_view subject, std::string_view body);

// The scheme of `link` in lower case ("https" for "HTTPS://x"), or empty when it does not start
// with a well-formed scheme followed by ':'.
std::string scheme(std::string_view link);

}  // namespace iw::url
