/*
 * Implements the look-ahead tests of `Cursor` and the keyword lookups. No test moves the cursor:
 * each reads the current token or those just after it, up to the limit.
 */
#include "syntax/cursor.h"

namespace brintock {

bool is_keyword(std::string_view word) {
  static constexpr std::string_view keywords_by_length[] = {
      "",
      "_",
      "as do fn if in",
      "box for let mod mut pub ref use",
      "Self else enum impl loop move priv self true type",
      "break const crate false final macro match super trait where while yield",
      "$crate become extern return static struct typeof unsafe",
      "unsized virtual",
      "abstract continue override",
  };
  // The list is indexed by word length, so longer words are ruled out here. For an empty word the
  // loop never runs and `word[0]` is not read.
  if (word.size() >= std::size(keywords_by_length)) return false;
  const std::string_view keywords = keywords_by_length[word.size()];
  // Words in a row are equally long: `fn` is tried at 0, 3 and 6, where it matches.
  for (std::size_t start = 0; start < keywords.size(); start += word.size() + 1) {
    if (keywords[start] == word[0] && keywords.substr(start, word.size()) == word) return true;
  }
  return false;
}

bool is_keyword_since_2018(std::string_view word) {
  return word == "async" || word == "await" || word == "dyn" || word == "try";
}

bool Cursor::at_any(std::initializer_list<std::string_view> texts) const {
  for (const std::string_view text : texts) {
    if (at(text)) return true;
  }
  return false;
}

bool Cursor::at_name() const { return peek().kind == TokenKind::Ident && !is_keyword(peek().text); }

bool Cursor::at_lifetime() const {
  return at("'") && current_ + 1 != limit_ && current_[1].kind == TokenKind::Ident;
}

bool Cursor::at_literal() const {
  return peek().kind == TokenKind::Literal || at("true") || at("false");
}

bool Cursor::spells(std::string_view text) const {
  // `at` has already matched the first character, which fails at the limit, so `current_` is a
  // real token here.
  if (current_->kind != TokenKind::Punct) return current_->text == text;
  const Token* token = current_;
  for (const char symbol : text.substr(1)) {
    // Each symbol but the last must be joint with the next, so `> >` is not `>>`.
    if (token->spacing != Spacing::Joint || ++token == limit_) return false;
    if (token->kind != TokenKind::Punct || token->text[0] != symbol) return false;
  }
  return true;
}

}  // namespace brintock
