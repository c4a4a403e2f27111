/*
 * Steps through balanced tokens for the grammar's rules and records what they find as a flat list
 * of nodes. Entering a fragment narrows `limit_` to its closing delimiter, and leaving it demands
 * that everything before that was consumed. `position_` stays behind `current_` at the invisible
 * delimiters in between, from which nodes and fragments find the groups that open there. Faults
 * are thrown, and `fragment_as_either` rewinds after one.
 */
#include "syntax/parser.h"

#include "tokens/error.h"

namespace brintock {
namespace {

/// Unlike a fault of syntax, this is no reason to try another rule.
struct TooDeep : CompileError {};

std::string quoted(std::string_view text) { return "`" + std::string(text) + "`"; }

bool is_invisible_close(const Token& token) {
  return token.kind == TokenKind::Close && token.is_invisible();
}

}  // namespace

// The check precedes the increment because a constructor that throws gets no destructor call to
// lower `depth_` again. With a limit of 512, the 513th live level throws.
Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
  if (parser.depth_ == parser.depth_limit_) {
    throw TooDeep{make_error(parser.current_span(),
                             "this is nested too deeply: derive(BrinTock) has a depth limit of " +
                                 std::to_string(max_depth))};
  }
  ++parser.depth_;
}

Parser::Parser(TokenSlice tokens, int depth_limit)
    : Cursor(tokens),
      tokens_(tokens),
      partners_(match_delimiters(tokens)),
      position_(tokens.data()),
      depth_limit_(depth_limit) {}

Parser::~Parser() = default;

const Token& Parser::bump() {
  const Token& token = peek();
  if (current_ != limit_) move_to(current_ + 1);
  return token;
}

bool Parser::consume_if(std::string_view text) {
  if (!at(text)) return false;
  // Punctuation comes one character to a token, so `::` moves by two and a word by one.
  move_to(current_ + (current_->kind == TokenKind::Punct ? text.size() : 1));
  return true;
}

void Parser::expect(std::string_view text) {
  if (!consume_if(text)) fail(quoted(text));
}

const Ident& Parser::expect_name() {
  if (!at_name()) fail("an identifier");
  return bump();
}

TokenSlice Parser::skip_group() {
  if (!at_group()) fail("`(`, `[` or `{`");
  const TokenSlice contents(current_ + 1, partner(current_));
  move_to(partner(current_) + 1);
  return contents;
}

Cursor Parser::beyond_group(const Cursor& group) const {
  return {partner(&group.peek()) + 1, limit_};
}

void Parser::skip_tree() {
  if (at_group()) {
    skip_group();
  } else {
    bump();
  }
}

void Parser::fail(std::string_view expected) const {
  throw make_error(current_span(), "expected " + std::string(expected));
}

void Parser::expect_comma_or(std::string_view close) {
  if (!consume_if(",") && !at(close)) fail("`,` or " + quoted(close));
}

Cursor Parser::beyond_fragment() const {
  const Cursor beyond(partner(fragment_open()) + 1, limit_);
  const bool starts_fragment = !beyond.at_close() && (&beyond.peek() - 1)->kind == TokenKind::Open;
  return starts_fragment ? Cursor(limit_, limit_) : beyond;
}

void Parser::fragment_as_either(Rule first, Rule second) {
  first_rule_failed_.resize(tokens_.size());
  const std::size_t open = index(fragment_open());
  // A second rule on an outer fragment can meet the same inner ones again. Without this record,
  // each level of nesting could double the work.
  if (!first_rule_failed_[open]) {
    const Token* position = position_;
    const Token* limit = limit_;
    const std::size_t node_count = nodes_.size();
    try {
      return fragment(first);
    } catch (const TooDeep&) {
      throw;
    } catch (const CompileError&) {
      first_rule_failed_[open] = true;
      // The fault may have left a nested fragment's narrower limit behind, and `move_to` reads
      // `limit_`, so this comes first. Unwinding has already restored `depth_`.
      limit_ = limit;
      move_to(position);
      nodes_.resize(node_count);
    }
  }
  fragment(second);
}

// Trims the invisible delimiters whose partners lie outside the piece. Take an invisible group at
// 0 to 3 around `A` at 1 and `B` at 2: `A` alone starts as 0 to 2 and loses the opener, `B` alone
// starts as 2 to 4 and loses the closer, and both together keep all four tokens.
TokenSlice Parser::tokens_since(Mark mark) const {
  const Token* begin = mark.position;
  const Token* end = position_;
  const Token* first = begin;
  while (first != end && first->is_invisible()) ++first;
  while (begin != first && (partner(begin) < first || partner(begin) >= end)) ++begin;
  while (end != begin && is_invisible_close(end[-1]) && partner(end - 1) < begin) --end;
  return {begin, end};
}

void Parser::require_printable(TokenSlice tokens) const {
  for (const Token& token : tokens) {
    if (!token.is_invisible()) continue;
    if (partner(&token) < &tokens.front() || partner(&token) > &tokens.back()) {
      throw make_error(token.span, "expected a macro fragment that is a whole piece of syntax");
    }
  }
}

// The empty slice only stores the start, which `close` reads back as its mark. Ids are indices
// because `nodes_` may reallocate, so a `Node&` must not be held across another `open`.
NodeId Parser::open(NodeKind kind) {
  nodes_.push_back({kind, {position_, position_}});
  return static_cast<NodeId>(nodes_.size() - 1);
}

void Parser::close(NodeId id) { node(id).tokens = tokens_since({node(id).tokens.data()}); }

std::size_t Parser::index(const Token* token) const {
  return static_cast<std::size_t>(token - tokens_.data());
}

const Token* Parser::partner(const Token* delimiter) const {
  return &tokens_[partners_[index(delimiter)]];
}

// Stops at `limit_`, so the closing delimiter of an entered fragment is not passed before
// `leave_fragment` has checked the end.
void Parser::move_to(const Token* position) {
  while (position != limit_ && is_invisible_close(*position)) ++position;
  position_ = position;
  Cursor::operator=({position, limit_});
}

const Token* Parser::fragment_open() const {
  for (const Token* token = position_; token != current_; ++token) {
    if (partner(token) > current_) return token;
  }
  return nullptr;
}

const Token* Parser::enter_fragment() {
  const Token* outer_limit = limit_;
  const Token* open = fragment_open();
  limit_ = partner(open);
  // The current token stays; seeking it again from each of many nested groups would be slow.
  position_ = open + 1;
  return outer_limit;
}

void Parser::leave_fragment(const Token* outer_limit) {
  if (current_ != limit_) fail("the end of the macro fragment");
  const Token* close = limit_;
  // Has to widen before the move, since the target lies beyond the old limit and `move_to` would
  // never meet that.
  limit_ = outer_limit;
  move_to(close + 1);
}

Span Parser::current_span() const {
  return index(current_) == tokens_.size() ? Span::call_site() : current_->span;
}

}  // namespace brintock
