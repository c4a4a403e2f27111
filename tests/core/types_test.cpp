// Which lifetimes and type paths of a field's type are found and rewritten.

#include <gmock/gmock.h>

#include <regex>

#include "support/rust_text.h"
#include "syntax/parse.h"
#include "visitor.h"

namespace brintock::test {
namespace {

using testing::HasSubstr;

// Checks which lifetimes and type paths inside a field's type are rewritten, by marking them in
// the row itself. `check_rewrite` derives three texts from a row with `replace`: the type as
// written, the expected target and the expected source. `check_types` and `check_statements` wrap
// their rows in a tuple or an array length, so that many types or statements fit in one field. The
// last test skips the expansion and asks the visitor directly what a type mentions. In a
// replacement text `$` would be special to `std::regex_replace`, so none is used there.
std::string replace(const std::string& text, const char* pattern, const char* replacement) {
  return std::regex_replace(text, std::regex(pattern), replacement);
}

// In a row, `$T` and `$'a` mark the mentions that must be rewritten. No other may change.
void check_rewrite(const std::string& row) {
  // `$crate` is real Rust and keeps its dollar sign. The row `&$'a $T` is written as `&'a T`, with
  // `&'bt T` as the target and `&'bt_inner TBTParamC` as the source.
  const std::string written = replace(row, R"(\$(?!crate))", "");
  // The first alternative takes in the borders of a group around a lifetime, because the new
  // lifetime replaces the whole group.
  const char* lifetime = R"(\$(?:«'[\w#]+»|'[\w#]+))";
  const std::string target = replace(replace(row, R"(\$T)", "T"), lifetime, "'bt ");
  const std::string source = replace(replace(row, R"(\$T)", "TBTParamC"), lifetime, "'bt_inner ");
  // The expected text starts at `S(<` and runs to the end of the source type, so both types are
  // compared in full and an unmarked mention that changed would fail.
  EXPECT_THAT(expand("#[b(may_borrow(T))] struct S<'a, T, U>(" + written + ");"),
              HasSubstr(words("S(<" + target + " as brintock::BrinTock<'bt, " + source + ">>")))
      << row;
}

void check_types(std::initializer_list<std::string> rows) {
  // The leading `$T` makes sure the field mentions the parameter. Without any mention it would be
  // copied and neither type would be printed.
  for (const std::string& row : rows) check_rewrite("($T, " + row + ")");
}

void check_statements(std::initializer_list<std::string> rows) {
  // A block as array length is the way to get statements and expressions into a type.
  for (const std::string& row : rows) check_rewrite("[$T; { " + row + " }]");
}

TEST(Rewrite, Types) {
  // Only a path that is exactly `T` names the parameter. `T::Name`, `::T`, `r#T` and `T<$T>` do
  // not, though arguments inside them are still visited. The names in `A<T = $T>` and `fn(T: $T)`
  // are no types, nor is the `T` of `dyn T`, which is a trait, and in the block `{ T }` it is a
  // value.
  check_types({
      "&$'a mut $T, &&$'static $T, &$'_ U, &$'r#a u8, &str, *const $T, *mut [$T], ($T), ($T,), ()",
      "!, _, [[$T; 2]; N], m!(&'a T), a::T![T], $crate::m!{'a}",
      "A<$'a, $T, Vec<Vec<$T>>,>, A::<$T>::B<$'a>, ::a::B<$T>, $crate::A<$T>, self::T, super::T, "
      "Self",
      "T::Name, T<$T>, T<>, ::T, r#T, T(), Größe<$T>",
      "<$T>::T, <$T as T<$T>>::T<$'a>, A<<<$T as B>::C as D>::E>",
      "fn(), fn($T) -> $T, unsafe extern \"C\" fn(T: $T, _: ::a::T, #[T] $T, T: ...) -> !",
      "for<$'x, #[a] $'y: $'x + $'a,> extern fn(&$'x $T, ...), fn() -> fn() -> $T",
      "dyn T + $'a +, dyn $'a + (T) + ?T, &(dyn ::T + T), dyn for<$'x> Fn(&$'x $T) -> $T + T",
      "impl T<$T> + use<$'a, T, Self>, dyn FnMut::($T)",
      "A<T = $T, T<$'a, $T> = &$'a $T, T: T<$T> + $'a, T:>, A<T<$T>=$T>",
      "A<1, -1, true, \"\", { T }, { f::<$T>() }, N = 1>",
  });
}

// Without `dyn`, a path followed by `+` is a trait, so the first `T` of `Box<T + T<$T>>` stays.
// Words such as `dyn` and `async` can be plain type names here.
TEST(Rewrite, TypesOfThe2015Edition) {
  check_types({
      "Box<T + T<$T>>, Box<T +>, Box<(T) + $'a>, Box<$'a + T>, Box<for<$'x> T + T>, Box<?T>",
      "dyn, dyn<$T>, dyn::<$T>, dyn::T, async, await<try>, fn(dyn: $T), gen, union",
  });
}

// In an expression a bare `T` is a value. Types occur only after `as`, in `::<...>`, in `<$T>::N`
// and in a closure's signature, so the parser has to tell a `<` that opens arguments from a
// comparison, as in `c as A<$T> < T`.
TEST(Rewrite, Expressions) {
  check_statements({
      "T + T::N * <$T>::N - <$T as T>::N / f::<$T, $'a>(T) % m!(1 as T) << 1 >> 2",
      "a as $T + 1 <= b as &$'a $T && c as A<$T> < T || d as $T == -!*&mut &&raw const T",
      "T = T; T += T; T <<= T; T >>= T; T ^ T | T & T != T; T < T; T > T; T >= raw; &raw; _ = T",
      "a.T.0.1.f::<$T>(T,)[T as $T]?.await.0. f::<$T>()",
      "T..T; ..T; T..; ..; T..=0 as $T; ..=T; (T.., ..); 1..2",
      "(); (T,); []; [T, 0 as $T,]; [T; 0 as $T]; #[a] T; T { T, T: 0 as $T, 0: T, #[a] T, ..T }",
      "|| T; |T, (T, _): $T, #[a] &T| -> $T { T }; move |T| T; async move || T; async { T }",
      "for<$'x> |T: &$'x $T| T; async move { T }; match async { T } { _ => T } a.0. 1",
      "async + dyn + try; async { a: 0 as $T }.a; if async { T } else { T } while async {} T",
      "$'x: loop { break $'x; break $'x 0 as $T; continue $'x; break $'y: { T }; return; }",
      "if T { T } else if let T(T) | T = T && T == (T { T }) { return 0 as $T } else { T }",
      "$'x: while T < T { continue } for T in T.. { break } for <$T>::N in T {} while break {}",
      "1 + unsafe { T } + const { 0 as $T } + match T { _ => T }.f::<$T>()",
  });
}

// A statement such as `{}` or `if T {}` ends at its brace, so the `<` or `[` after it starts a new
// statement and is no comparison or index. A method call does continue a braced macro, as in
// `::a::m! {}.f::<$T>()`.
TEST(Rewrite, StatementsAndPatterns) {
  check_statements({
      "#![a] ;; let T; #[a] let T: $T = T; let T(T) = T else { return <$T>::N }; T",
      "{} <$T>::f(); if T {} [T; 1]; loop {} (T); m! { 'a } <$T>::f(); ::a::m! {}.f::<$T>()",
      "match T { #![a] _ => {} <$T>::N => {}.f(), #[a] | T | T if T == T { T } => m! {} + T }",
      "let (ref mut T @ &mut [T, .., T @ ..], &&_, -1, \"\", true, m!('a), T::<$T>(..), (T | T));",
      "let T::<$T> { T, ref T, T: <$T>::N, 0: _, #[a] mut T, .. };",
      "let (0..=9, 0...9, ..=<$T>::N, T..T, 0.., ..-1, <$T as T>::N..);",
  });
}

// An item inside a block cannot use the parameters of the code around it, so its own `T` and `'a`
// must stay as they are.
TEST(Rewrite, LeavesItemsInABlockAlone) {
  for (const std::string item : {
           "fn f<'a, T: Fn() -> T>(_: &'a T) -> A<{ 1 }, fn() -> T> where T: T {}",
           "pub(crate) const unsafe extern \"C\" fn f() -> m! { T } {}",
           "async fn f() -> &'a ! {}",
           "#[a] struct S<const N: u8 = { 1 }>(&'a T);",
           "const N: A<T>= if T < T { 1 } else { 2 } + 0 as T;",
           "static mut T: &'a T = T {};",
           "pub use a::{T, T};",
           "unsafe impl<'a> T for A<«T < T»> {}",
           "type T = T; mod m {} enum T {} union T {} trait T {} extern crate T; extern {}",
           "macro_rules! m { ('a) => {} } macro_rules! m (T);",
       }) {
    // The `<$T>::f()` behind the item is rewritten only if the parser found where the item ends.
    // `union` and `macro_rules` are then read as ordinary names.
    check_statements({item + " <$T>::f(); union; macro_rules"});
  }
}

// A group around a type stays in the output, while one that holds just a lifetime is replaced with
// it. A group also binds its contents: in `«0 as $T» < T` the cast is complete, so the `<` can
// only compare.
TEST(Rewrite, SeesThroughInvisibleGroups) {
  check_types({
      "«$T», ««$T»», &$«'a» «dyn T + $'a», A<$«'a», «$T», «» «&$'a $T»>, [«$T»; «1 + 0 as $T»]",
      "«T»::Name, «T»<$T>, «T»!(T), «Fn»($T), <«$T» as «T»>::T, dyn «T<$T>» + $«'a»",
      "Box<«T» + T>, Box<$«'a» + T>, Box<«$'a + T»>, A<«T» = $T>, fn(«$T») -> «$T»",
      "&«$«'a» &» $T, (dyn «T,»), «dyn «T «»»»",
      "A<«1», «-1 + 0 as $T», «{ T }», «T * 2», «f::<$T>()», «(T, 1)», «[T; 1].len()»>",
  });
  check_statements({
      "if «T { T }» «{ T }» else «{ T }» «T» { T }; «T»::<$T>(); «T»!(T); «0 as $T» < T",
      "0 as «$T» < T; $«'x»: loop { break $«'x» «T» }; |«T | T», «T»(T): $T| T",
      "«let T: $T = T» [T; 1]; «{}» <$T>::f(); «struct T;» «» fn f() «{}» «f()» «T» != T",
      "«unsafe { T } * 2» + 1; «{ T }.f()» as $T; match T { _ => «{ T } + 1» as $T } T",
      "«m!(T);» #[a] «m! {}» «#[a] f()» «T» { let T: $T; } «T» { #[a] T: 0 as $T }.T",
      "for _ in 0..«{ 1 } + 2» {} a as *const «$T» < T; let («m!()»..=«m!()», _);",
      "while break T «{ 0 as $T }» while break «1» {} T",
      "match T { «T | T» | «1»..=«2» => «{}» «T» { T } => «T», }",
  });
}

// A group that as a whole is a path may have type arguments without `::`, so `«a::T<$T>»(T)` is a
// call. `«T < T»` is no path and remains a comparison.
TEST(Rewrite, APathFragmentNeedsNoTurbofish) {
  check_statements({
      "«a::T<$T>»(T); «T<$'a, A<$T>>::N» < T; ««::T::<$T>::T<$T>»(T)»; «T<$T>» { T: 0 as $T }",
      "«T < T»; «T < T && T > ::T»; «T << T >> T»; «T::<$T>::f(T)»; «T(T)»",
      "let «T<$T>»(T) = T; let «T<$T>» { T }; match T { «T<$T>::N» | «T<$T>»..=«T<$T>» => T }",
  });
}

// Each group is a statement of its own. Read as one run, `«f()» «[1, 2].len()»` would be an index
// into the result of `f()`.
TEST(Rewrite, StatementFragmentsDoNotRunIntoEachOther) {
  check_statements({
      "«f()» «[1, 2].len()» «<u8 as T>::N» «<$T>::N» «..» «|T: $T| T» «a» «!(0 as $T)»",
      "«a as $T» «::f()» «#[a] let a: $T» «(T, 1)» «#[a] f()» «[T; 1]»",
  });
}

TEST(Inspection, FindsParametersAndLifetimes) {
  const struct {
    std::string type;
    bool found_type_param;
    bool found_lifetime;
  } rows[] = {
      {"&«'static» (dyn U + 'static)", false, false},
      {"(&bool, N, U::Name, T::Name, U<bool>, U<>, ::U, m!(T, 'a), [u8; U])", false, false},
      {"&'static U", true, false},
      {"Vec<<U as Trait>::Name>", true, false},
      {"«Vec<«T»>»", true, true},
      {"&«'_» &'static bool", false, true},
      {"Map<'a, U, u8>", true, true},
      {"&'r#static bool", false, true},
      {"for<'x> fn()", false, true},
      {"[u8; 'x: { 1 }]", false, true},
      {"(&'a u8, [u8; size_of::<U>()])", true, true},
  };
  // A parameter counts as found whether or not it has a borrowing name, which is why `U` maps to
  // nothing. `N` is not in the map and is never found.
  const ParamBorrowMap params{{"T", Ident{"TBTParamC"}}, {"U", std::nullopt}};
  for (const auto& row : rows) {
    const std::string item = "struct S(" + row.type + ");";
    const std::vector<Token> tokens = lex(item);
    const DeriveInput input = std::get<DeriveInput>(parse_derive_input(tokens));
    const visitor::Findings findings =
        visitor::check_type_for_parameters(input.variants[0].fields[0].type, params);
    EXPECT_EQ(findings.found_type_param, row.found_type_param) << row.type;
    EXPECT_EQ(findings.found_lifetime, row.found_lifetime) << row.type;
  }
}

}  // namespace
}  // namespace brintock::test
