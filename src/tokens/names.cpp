/*
 * Keeps made-up texts alive and checks them before they become name tokens.
 */
#include "tokens/names.h"

#include "tokens/error.h"

namespace brintock {
namespace {

// Looks at bytes alone: `_1` passes, the empty text and `1a` do not, and a keyword does.
bool is_word(std::string_view text) {
  for (const char c : text) {
    if (!is_word_byte(c)) return false;
  }
  return !text.empty() && (text[0] < '0' || text[0] > '9');
}

[[noreturn]] void refuse(std::string_view text, const char* what) {
  throw AbnormalEnd{"`" + std::string(text) + "` is not a valid " + what};
}

}  // namespace

// List nodes do not move when others are added, so earlier views stay valid, even those of short
// strings stored inside the string object.
std::string_view TextStore::keep(std::string text) { return texts_.emplace_front(std::move(text)); }

Ident make_ident(std::string_view text, Span span) {
  if (!is_word(text)) refuse(text, "identifier");
  return {text, span, TokenKind::Ident};
}

Lifetime make_lifetime(std::string_view text, Span span) {
  if (!text.starts_with('\'')) refuse(text, "lifetime");
  return {Token{"'", span, TokenKind::Punct, Spacing::Joint}, make_ident(text.substr(1), span)};
}

}  // namespace brintock
