#pragma once

#include "tokens/token.h"

namespace brintock {

/// Whether `word` is reserved in every edition.
bool is_keyword(std::string_view word);

/// Whether `word` is an ordinary name in the 2015 edition and reserved from 2018 on.
bool is_keyword_since_2018(std::string_view word);

/// A position in a run of tokens, for looking ahead. It sees through invisible groups.
class Cursor {
 public:
  explicit Cursor(TokenSlice tokens) : Cursor(tokens.data(), tokens.data() + tokens.size()) {}
  Cursor(const Token* position, const Token* limit) : current_(position), limit_(limit) {
    while (current_ != limit_ && current_->is_invisible()) ++current_;
  }

  /// The current token. At the limit that is a `Close` without a text.
  const Token& peek() const { return current_ == limit_ ? end_of_input : *current_; }

  /// The cursor one token on.
  Cursor next() const { return {current_ == limit_ ? limit_ : current_ + 1, limit_}; }

  /// Whether a word, a delimiter or an operator comes next. An operator also matches the start of a
  /// longer one, which is how `>>` closes two lists.
  bool at(std::string_view text) const { return peek().text.starts_with(text[0]) && spells(text); }

  /// Whether one of `texts` comes next.
  bool at_any(std::initializer_list<std::string_view> texts) const;

  /// Whether an identifier comes next that some edition allows as a name.
  bool at_name() const;

  bool at_lifetime() const;
  bool at_lone_colon() const { return at(":") && !at("::"); }
  bool at_literal() const;
  bool at_group() const { return peek().kind == TokenKind::Open; }

  /// Whether the innermost group, or the input, ends here.
  bool at_close() const { return peek().kind == TokenKind::Close; }

 protected:
  const Token* current_;
  const Token* limit_;

 private:
  static constexpr Token end_of_input{"", Span::call_site(), TokenKind::Close};

  bool spells(std::string_view text) const;
};

}  // namespace brintock
