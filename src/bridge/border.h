#pragma once

// The border between the shim and the C++. `border.rs` declares the same, and both assert the
// sizes.

#include <cstddef>
#include <cstdint>

#include "tokens/token.h"

namespace brintock::border {

/// A token of the item. A group comes as its `Open`, its contents and its `Close`.
struct InputToken {
  /// Where an identifier's text ends in `Input::words`. It starts where the last one ended.
  std::size_t word_end;
  /// The shim's number for the token or, for a delimiter, for its group.
  std::uint32_t handle;
  TokenKind kind;
  /// The punctuation or the delimiter, or zero for an invisible one.
  char symbol;
  bool joint;
};

struct Input {
  const InputToken* tokens;
  std::size_t token_count;
  const char* words;
};

enum class OutputKind : std::uint8_t {
  /// The item's own identifier, literal or whole group with the given handle.
  FromItem,
  Ident,
  Punct,
  String,
  /// A new group around one of the later streams.
  Group,
};

/// Which span a new token gets from the item's token with the given handle.
enum class SpanKind : std::uint8_t { CallSite, Same, ClosingDelimiter, CallSiteLocatedAt };

struct OutputTree {
  /// Of an identifier or a string.
  const char* text;
  std::uint32_t text_size;
  std::uint32_t handle;
  /// Of a group: the index of its contents among the streams.
  std::uint32_t stream;
  OutputKind kind;
  SpanKind span;
  char symbol;
  bool joint;
};

/// Holds all that an `Answer` points to, apart from what it borrows from the input.
struct Storage;

/// The output as streams of trees. The first is the whole, and each comes before those of its
/// groups.
struct Answer {
  const OutputTree* trees;
  /// Stream `i` is the trees from `stream_bounds[i]` up to `stream_bounds[i + 1]`.
  const std::size_t* stream_bounds;
  /// Zero after an abnormal end.
  std::size_t stream_count;
  /// The text of an abnormal end, with a zero after it.
  const char* abnormal_end;
  Storage* storage;
};

static_assert(sizeof(InputToken) == sizeof(std::size_t) + 8);
static_assert(sizeof(Input) == 3 * sizeof(std::size_t));
static_assert(sizeof(OutputTree) == sizeof(std::size_t) + 16);
static_assert(sizeof(Answer) == 5 * sizeof(std::size_t));

extern "C" {
/// Expands one item. Whatever happens, the answer's storage must go to `brintock_release`.
Answer brintock_expand(Input input) noexcept;
void brintock_release(Storage* storage) noexcept;
}

}  // namespace brintock::border
