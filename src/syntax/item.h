#pragma once

// What the derive reads of an item. All of it borrows the item's tokens.

#include <optional>

#include "syntax/tree.h"
#include "tokens/token.h"

namespace brintock {

/// `#[path(argument)]`, `#[path = value]` or `#[path]`.
struct Attribute {
  TokenSlice tokens;
  TokenSlice path;
  /// Empty for the two forms that have none.
  TokenSlice argument;
};

using Attributes = std::vector<Attribute>;

/// One bound of a type parameter.
struct Bound {
  Type tree;
  /// The trait's path if this is `?Trait`, else empty.
  TokenSlice relaxed_trait;
  /// The `+` that follows the bound.
  std::optional<Token> plus;
};

/// A type parameter, less its default, which an implementation may not repeat.
struct TypeParam {
  Attributes attributes;
  Ident name;
  std::optional<Token> colon;
  std::vector<Bound> bounds;
};

/// `<'a, T, const N: usize>`
struct Generics {
  TokenSlice tokens;
  std::size_t lifetime_count = 0;
  std::vector<TypeParam> type_params;
};

struct Field {
  Span span;
  Attributes attributes;
  /// None in a tuple.
  std::optional<Ident> name;
  Type type;
};

enum class FieldStyle : std::uint8_t { Named, Tuple, Unit };

/// A variant of an enum, or the body of a struct or union under the item's name.
struct Variant {
  Ident name;
  FieldStyle style = FieldStyle::Unit;
  std::vector<Field> fields;
};

enum class ItemKind : std::uint8_t { Struct, Enum, Union };

struct DeriveInput {
  Attributes attributes;
  ItemKind kind = ItemKind::Struct;
  Ident name;
  Generics generics;
  std::vector<Variant> variants;
};

/// `#[attribute] T: A + B`, without the colon if there is no bound.
TokenStream print_type_param(const TypeParam& param);

}  // namespace brintock
