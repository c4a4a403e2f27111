#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace brintock {

/// The position of a token in the item, by which it and its span go back to the compiler.
using Handle = std::uint32_t;

/// Where a token stands in the user's source, and in which scope it resolves as a name.
struct Span {
  /// The span of the derive's own name in `#[derive(...)]`.
  static constexpr Span call_site() { return {nowhere, true}; }
  /// The span of one of the item's tokens.
  static constexpr Span of(Handle token) { return {token & nowhere, false}; }
  /// A span that resolves as the call site does, but is shown where `other` is.
  static constexpr Span call_site_located_at(Span other) { return {other.location, true}; }

  constexpr bool is_call_site() const { return location == nowhere; }

  static constexpr Handle nowhere = (1U << 31) - 1;
  Handle location : 31;
  Handle resolves_at_call_site : 1;
};

/// A group is an `Open` token, its contents and a `Close` token.
enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Open, Close };

/// Whether a punctuation token is joined to the next one, as the first `:` of `::` is.
enum class Spacing : std::uint8_t { Alone, Joint };

/// One token. Its text is borrowed: from the item, from a template or from a `TextStore`.
struct Token {
  /// Whether this opens or closes a None-delimited group.
  bool is_invisible() const {
    return text.empty() && (kind == TokenKind::Open || kind == TokenKind::Close);
  }

  /// A raw identifier keeps its `r#`. A literal of the item need not have a text, as none is read;
  /// a literal that we make is a string, and its text is the string's value.
  std::string_view text;
  Span span = Span::call_site();
  TokenKind kind = TokenKind::Ident;
  Spacing spacing = Spacing::Alone;
  /// Whether this is a token of the item, in which case `span.location` is its handle.
  bool from_item = false;
};

/// A token of the kind `Ident`.
using Ident = Token;

/// A borrowed run of tokens.
using TokenSlice = std::span<const Token>;

/// Whether `c` can be part of an identifier. Bytes beyond ASCII only ever come from identifiers
/// that the compiler has accepted.
constexpr bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) > 0x7F;
}

/// Whether `second` stood directly after `first` in the item.
inline bool were_neighbours(const Token& first, const Token& second) {
  return first.from_item && second.from_item && first.span.location + 1U == second.span.location;
}

/// For the index of each delimiter in `tokens`, whose groups must be balanced, that of its partner.
std::vector<std::uint32_t> match_delimiters(TokenSlice tokens);

/// An owned run of tokens.
///
/// A token of the item stays joint only while its old neighbour follows it. Otherwise the `:` of
/// `T:?Sized + ::a::B` would fuse with the `::` once `?Sized` is gone.
class TokenStream {
 public:
  void reserve(std::size_t size);
  void append(const Token& token);
  void append(TokenSlice tokens);
  void append(TokenStream&& tokens);

  operator TokenSlice() const { return tokens_; }

 private:
  void loosen_seam(const Token& next);

  std::vector<Token> tokens_;
};

}  // namespace brintock
