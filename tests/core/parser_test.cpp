// Which items are accepted, and what is said of the others.

#include <gmock/gmock.h>

#include "support/rust_text.h"
#include "syntax/parse.h"

namespace brintock::test {
namespace {

// The item's fields as `name: Type;`, or its error as `message at token`.
std::string parse(std::string_view item) {
  const std::vector<Token> tokens = lex(item);
  // The location in an error's span is an index into `tokens`, which is how the token at fault is
  // found again below.
  const auto parsed = parse_derive_input(tokens);
  if (const auto* error = std::get_if<CompileError>(&parsed)) {
    // This must be tested before the lookup, because an error at the call site belongs to no
    // token. `struct S`, which simply stops too early, is such a case.
    if (error->span.is_call_site()) return error->message + " at the call site";
    return error->message + " at " + std::string(spell(tokens[error->span.location]));
  }
  std::string fields;
  // The fields of a struct are also held in a variant, so one loop serves structs and enums.
  // Variant names are not printed, and the fields of all variants run together.
  for (const Variant& variant : std::get<DeriveInput>(parsed).variants) {
    for (const Field& field : variant.fields) {
      // Tuple fields have no name and give only their type.
      if (field.name) fields.append(field.name->text).append(" : ");
      fields += words(field.type.tokens()) + "; ";
    }
  }
  return fields;
}

// Beyond being accepted, each item must have its fields cut at the right tokens, so a visibility,
// default or discriminant that is read too far or not far enough shows up in the result.
TEST(Parser, FindsTheFieldsOfAnyItem) {
  // `pub(crate) A` has a restricted visibility, but in `pub (crate::A, B)` the group is the
  // field's own tuple type. In `Into<A>=B<C>` the `>` closes the arguments and the `=` starts the
  // default. The commas in `f::<X, Y>()` and `|a, b| 1` do not end a variant.
  const std::pair<const char*, const char*> rows[] = {
      {"pub(in ::a::b) struct S(pub(crate) A, pub(self) B, pub(super) (C,),);", "A; B; (C,);"},
      {"struct S(pub (crate::A, B), pub (self::C), pub (), pub (D));",
       "(crate::A, B); (self::C); (); (D);"},
      {"#[unsafe(a)] #[doc = a!(b) + 1] struct union { r#fn: A, dyn: B, async: C, größe:::D }",
       "r#fn: A; dyn: B; async: C; größe: ::D;"},
      {"struct S<#[a] 'a: 'b +, T: Into<A>=B<C>, const N: u8 = -1, const M: u8 = { 1 },>(A);",
       "A;"},
      {"struct S<const N: u8 = M, const B: bool = «1 > 2»> where;", ""},
      {"struct S<> where 'a: 'b + 'c, 'a:, for<'x> &'x T: A + 'a, <T>::U:, [T; 1]: A { a: A }",
       "a: A;"},
      {"struct S(A) where fn() -> A: B, «for<'x> fn()»: B, «'a»: «'b», 'a + A: B,;", "A;"},
      {"enum E where A: B { A = f::<X, Y>() << 2, #[a] pub B(A) = a < b, C { c: C } = |a, b| 1, }",
       "A; c: C;"},
      {"«#[«a»] «» struct S<«'a», T: «A» = «B»> { «pub(crate)» a: «A», «» b: B }»",
       "a: «A»; b: B;"},
      {"struct S(«» «A», «pub» «(B, C)», ««»» D, «pub» (E), dyn «F»);",
       "«A»; «(B, C)»; D; (E); dyn «F»;"},
  };
  for (const auto& [item, fields] : rows) EXPECT_EQ(parse(item), words(fields)) << item;
}

// The token named is the first one that cannot continue the item. If a group ends too soon that is
// its closing token, as in `struct S { a: }`.
TEST(Parser, SaysWhatItExpectedAndWhere) {
  // A macro fragment must be a whole piece of syntax. `«A B»` is faulted at `B`, where a complete
  // type is already behind it, but `a::«B, C::»d` at the opening `«`, since the group starts in
  // the middle of a path.
  const std::pair<const char*, const char*> rows[] = {
      {"", "expected `struct`, `enum` or `union` at the call site"},
      {"pub fn f() {}", "expected `struct`, `enum` or `union` at fn"},
      {"struct Self;", "expected an identifier at Self"},
      {"struct S", "expected `{`, `(` or `;` at the call site"},
      {"struct S(A) {}", "expected `;` at {"},
      {"struct S {} ;", "expected the end of the item at ;"},
      {"enum E;", "expected `{` at ;"},
      {"union U(A);", "expected `{` at ("},
      {"#[] struct S;", "expected an identifier at ]"},
      {"#[a b] struct S;", "expected `]` at b"},
      {"struct S<1>;", "expected a generic parameter at 1"},
      {"struct S<T;", "expected `,` or `>` at ;"},
      {"struct S { a: }", "expected a type at }"},
      {"struct S { a: A b: B }", "expected `,` or `}` at b"},
      {"struct S(a: : B);", "expected `,` or `)` at :"},
      {"struct S(&'a A + B);", "expected `,` or `)` at +"},
      {"struct S(*A);", "expected `const` or `mut` at A"},
      {"struct S(impl);", "expected a trait or a lifetime at )"},
      {"enum E { A = 1 + }", "expected an expression at }"},
      {"enum E { A = { a b } }", "expected `;` at b"},
      {"enum E { A = { continue «'a» b } }", "expected `;` at b"},
      {"struct S(&'«a B»);", "expected a type at '"},
      {"enum E { A = { let = 1; } }", "expected a pattern at ="},
      {"struct S(«A B»);", "expected the end of the macro fragment at B"},
      {"struct S(a::«B, C::»d);", "expected a macro fragment that is a whole piece of syntax at «"},
  };
  for (const auto& [item, error] : rows) EXPECT_EQ(parse(item), error) << item;
}

}  // namespace
}  // namespace brintock::test
