/*
 * Turns the shim's flat token list into `Token`s, has `bt_derive` expand them, and lays the result
 * out as the streams of an `Answer`. An item token's span holds its index in the input, which
 * leads back to its handle and kind. The answer points into the heap `Storage` and, for texts from
 * the item, into the caller's input, so both must stay alive until it has been read. Exceptions
 * stop here and become an abnormal end.
 */
#include "bridge/border.h"

#include <new>

#include "lib.h"
#include "syntax/parse.h"
#include "tokens/error.h"

namespace brintock::border {

struct Storage {
  TextStore texts;
  std::string abnormal_end;
  std::vector<OutputTree> trees;
  std::vector<std::size_t> stream_bounds;
};

namespace {

std::vector<Token> read_item(const Input& input) {
  std::vector<Token> item;
  item.reserve(input.token_count);
  std::size_t word_start = 0;
  for (const InputToken& token : std::span(input.tokens, input.token_count)) {
    std::string_view text(&token.symbol, token.symbol == 0 ? 0 : 1);
    if (token.kind == TokenKind::Ident) {
      // Words lie end to end: with `structFoo` and the ends 6 and 9, the first view is `struct`
      // and the second `Foo`.
      text = {input.words + word_start, token.word_end - word_start};
      word_start = token.word_end;
    }
    // The size before the push is this token's own index, which `span_kind` and `describe` later
    // use to look up `input.tokens`.
    item.push_back({text, Span::of(static_cast<Handle>(item.size())), token.kind,
                    token.joint ? Spacing::Joint : Spacing::Alone, /*from_item=*/true});
  }
  loosen_colons(item);
  return item;
}

OutputKind output_kind(const Token& token) {
  switch (token.kind) {
    case TokenKind::Ident: return token.from_item ? OutputKind::FromItem : OutputKind::Ident;
    case TokenKind::Literal: return token.from_item ? OutputKind::FromItem : OutputKind::String;
    case TokenKind::Punct: return OutputKind::Punct;
    default: return OutputKind::Group;
  }
}

SpanKind span_kind(Span span, const Input& input) {
  if (span.is_call_site()) return SpanKind::CallSite;
  if (span.resolves_at_call_site) return SpanKind::CallSiteLocatedAt;
  const bool of_close = input.tokens[span.location].kind == TokenKind::Close;
  return of_close ? SpanKind::ClosingDelimiter : SpanKind::Same;
}

void describe(const Token& token, const Input& input, OutputTree& tree) {
  tree.text = token.text.data();
  tree.text_size = static_cast<std::uint32_t>(token.text.size());
  tree.handle = token.span.is_call_site() ? 0 : input.tokens[token.span.location].handle;
  tree.kind = output_kind(token);
  tree.span = span_kind(token.span, input);
  tree.symbol = token.text.empty() ? '\0' : token.text[0];
  tree.joint = token.spacing == Spacing::Joint;
}

// Both delimiters are part of the slice, so even an empty group has one pair to compare.
bool is_unchanged(TokenSlice group) {
  for (std::size_t i = 1; i < group.size(); ++i) {
    if (!were_neighbours(group[i - 1], group[i])) return false;
  }
  return true;
}

// Works breadth first. If the group in `a { b } c` is new, stream 0 is `a`, the group and `c`,
// stream 1 is `b`, and the bounds are 0, 3 and 4.
void write_output(TokenSlice tokens, const Input& input, Storage& storage) {
  struct Stream {
    std::size_t begin;
    std::size_t end;
  };
  std::vector<Stream> streams{{0, tokens.size()}};
  const std::vector<std::uint32_t> partners = match_delimiters(tokens);
  storage.trees.reserve(tokens.size());
  storage.stream_bounds.push_back(0);

  for (std::size_t done = 0; done < streams.size(); ++done) {
    // The range is copied out, since a push to `streams` below may move its elements.
    for (auto [i, end] = streams[done]; i < end; ++i) {
      OutputTree& tree = storage.trees.emplace_back();
      describe(tokens[i], input, tree);
      if (tree.kind != OutputKind::Group) continue;

      const std::size_t close = partners[i];
      if (is_unchanged(tokens.subspan(i, close + 1 - i))) {
        tree.kind = OutputKind::FromItem;
      } else {
        tree.stream = static_cast<std::uint32_t>(streams.size());
        streams.push_back({i + 1, close});
      }
      i = close;
    }
    storage.stream_bounds.push_back(storage.trees.size());
  }
}

Answer abnormal_end(const char* text, Storage* storage) {
  return {nullptr, nullptr, 0, text, storage};
}

Answer expand(const Input& input, Storage& storage) {
  try {
    write_output(bt_derive(read_item(input), storage.texts), input, storage);
    const std::size_t stream_count = storage.stream_bounds.size() - 1;
    return {storage.trees.data(), storage.stream_bounds.data(), stream_count, nullptr, &storage};
  } catch (const AbnormalEnd& end) {
    // The exception ends with this handler, so the text is copied to where the answer can point.
    storage.abnormal_end = end.text;
    return abnormal_end(storage.abnormal_end.c_str(), &storage);
  }
}

}  // namespace

Answer brintock_expand(Input input) noexcept {
  Storage* storage = nullptr;
  try {
    storage = new Storage;
    return expand(input, *storage);
  } catch (const std::bad_alloc&) {
    // `storage` is still null if its own allocation failed, and deleting null does nothing.
    return abnormal_end("derive(BrinTock) ran out of memory", storage);
  } catch (...) {
    return abnormal_end("derive(BrinTock) met an internal error", storage);
  }
}

void brintock_release(Storage* storage) noexcept { delete storage; }

}  // namespace brintock::border
