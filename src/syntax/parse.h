#pragma once

// The ways into the grammar. What they give borrows the tokens that they are given.

#include <optional>
#include <variant>

#include "syntax/item.h"
#include "tokens/error.h"

namespace brintock {

/// `path(contents)`, with any delimiter.
struct MetaList {
  TokenSlice path;
  TokenSlice contents;
};

/// `Type: Bounds`
using WherePredicate = TokenStream;

/// Makes each `:::` a `:` and a `::`. A `:` that a macro captured as a `tt` is still joint to
/// whatever it is put before, and both we and the compiler would read the `::` first.
void loosen_colons(std::vector<Token>& item);

/// Reads one struct, enum or union.
std::variant<DeriveInput, CompileError> parse_derive_input(TokenSlice tokens);

/// Reads the attribute's whole argument as a `Syntax`, if it is one.
template <class Syntax>
std::optional<Syntax> parse_attribute_args(const Attribute& attribute);
template <>
std::optional<Ident> parse_attribute_args(const Attribute& attribute);
template <>
std::optional<MetaList> parse_attribute_args(const Attribute& attribute);

/// Reads `A, B, C` with or without a last comma, if that is what the list holds.
std::optional<std::vector<Ident>> parse_ident_list(const MetaList& list);

/// Reads tokens of our own making as a where-predicate. Throws `AbnormalEnd` if they are none.
WherePredicate parse_generated(TokenStream tokens);

}  // namespace brintock
