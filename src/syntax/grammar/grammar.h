#pragma once

// The rules that one area of the grammar needs of another. Each consumes its production from `p`.

#include "syntax/item.h"
#include "syntax/parser.h"

namespace brintock::grammar {

/// Where a type stands, which decides what after it is still part of it.
enum class TypePlace : std::uint8_t {
  Free,
  /// After `&`, `*const` or `->`, where a `+` adds no bound to the type.
  Tight,
  /// After `as`, where in addition a `<` after a fragment compares.
  Cast,
};

/// Which arguments a segment of a path can have with no `::` before them.
enum class PathStyle : std::uint8_t {
  /// `<A>` and `(A)`.
  Type,
  /// `<A>`, as in a macro's `path` fragment that names a value. A `(a)` is no part of the path.
  Fragment,
  /// None.
  Expression,
};

/// `a, b, c` with or without a last comma, and then `close`.
template <class Element>
void list_until(Parser& p, std::string_view close, Element element) {
  while (!p.consume_if(close)) {
    element(p);
    p.expect_comma_or(close);
  }
}

// attributes.cpp
Attributes outer_attributes(Parser& p);
void inner_attributes(Parser& p);

// items.cpp
DeriveInput derive_input(Parser& p);
bool at_item(const Cursor& c);
void raw_item(Parser& p);
void raw_tokens(Parser& p);

// generics.cpp
Generics generics(Parser& p);
void where_clause(Parser& p);
void type_predicate(Parser& p);
void colon_and_bounds(Parser& p);
void lifetime(Parser& p);
void binder(Parser& p);
bool at_bound(const Cursor& c);
void bounds(Parser& p, TypePlace place);
void more_bounds(Parser& p);

// paths.cpp
bool at_path(const Cursor& c);
bool at_qualified_path(const Cursor& c);
bool at_type_arguments(const Cursor& c);
bool at_macro_arguments(const Cursor& c);
bool consume_macro_arguments(Parser& p);
bool consume_simple_path(Parser& p);
void path(Parser& p, PathStyle style);
void qualified_path(Parser& p, PathStyle style);
void generic_arguments(Parser& p);
void const_argument(Parser& p);

// types.cpp
void type(Parser& p);
/// Gives the type's node or, for a type in parentheses or in a fragment, that of the one inside.
NodeId type_node(Parser& p, TypePlace place);
void return_type(Parser& p, TypePlace place);

// expressions.cpp
void expression(Parser& p);
bool at_grouped_expression(const Parser& p);
void condition(Parser& p);
void rest_of_expression(Parser& p);
bool at_signed_literal(const Cursor& c);
void signed_literal(Parser& p);
bool consume_member_and_colon(Parser& p);

// statements.cpp
void block(Parser& p);
bool at_label(const Cursor& c);
bool at_closure_binder(const Cursor& c);
bool at_block_like(const Cursor& c);
void block_like(Parser& p);

// patterns.cpp
void pattern(Parser& p);
void single_pattern(Parser& p);

}  // namespace brintock::grammar
