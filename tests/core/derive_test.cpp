// What the derive makes of an item, by the texts of the tokens.

#include <gmock/gmock.h>

#include "support/rust_text.h"
#include "tokens/error.h"

namespace brintock::test {
namespace {

using testing::HasSubstr;

// Expands small Rust items and compares the printed output with the Rust code each row expects.
// Rows go through `check_whole`, which wants the entire output, or through `check_part`, which
// looks for one stretch of it. Both pass the expected text through `words`, so its line breaks and
// indentation do not count. Where only one piece of a row varies, a local `row` lambda builds the
// rest. In the rows, `«` and `»` are the borders of an invisible group.
struct Row {
  std::string item;
  std::string expected;
};

void check_whole(std::initializer_list<Row> rows) {
  for (const auto& [item, expected] : rows) EXPECT_EQ(expand(item), words(expected)) << item;
}

void check_part(std::initializer_list<Row> rows) {
  for (const auto& [item, expected] : rows) {
    EXPECT_THAT(expand(item), HasSubstr(words(expected))) << item;
  }
}

// An item with no lifetime and no borrowing parameter is handled as one value: `*this`, or
// `this.clone()` as soon as one field asks for it. In `Pair` only `b` is marked, yet both `A` and
// `B` get `Clone` in place of `Copy`.
TEST(WholeValueForm, CopiesOrClones) {
  // A default such as `= u8` cannot stand in an impl header and falls away, while a written bound
  // list is kept down to its trailing `+`.
  check_whole({
      {"struct S;", R"(
          impl<'bt,> brintock::BrinTock<'bt, S<>> for S<> where {
              fn brin_tock(this: &'bt Self) -> Self { *this }
          })"},
      {"enum Pair<A, B> { X, Y { n: u8, #[brintock(clone)] b: B }, Z(A) }", R"(
          impl<'bt, A, B> brintock::BrinTock<'bt, Pair<A, B>> for Pair<A, B>
          where A: Clone + 'static, B: Clone + 'static {
              fn brin_tock(this: &'bt Self) -> Self { this.clone() }
          })"},
      {"pub struct S<#[x] T: ?Sized + Ord + = u8, const N: usize = 3, U:>(T) where T: Eq;", R"(
          impl<'bt, #[x] T: ?Sized + Ord +, U> brintock::BrinTock<'bt, S<T, U>> for S<T, U>
          where T: Copy + 'static, U: Copy + 'static {
              fn brin_tock(this: &'bt Self) -> Self { *this }
          })"},
  });
}

// With a lifetime or a borrowing parameter the item has two sides: `Self` uses `'bt` and `T`, the
// source uses `'bt_inner` and `TBTParamC`. In `E`, `&'a str` is converted through the trait, `u32`
// is copied and the marked `String` is cloned. In `N` the list `(V, T)` still gives bounds in the
// order of declaration.
TEST(FieldWiseForm, RebuildsEveryVariant) {
  check_whole({
      {"enum E<'a> { A { s: &'a str }, B(u32, #[brintock(clone)] String), C = 1, D(), F {} }", R"(
          impl<'bt, 'bt_inner,> brintock::BrinTock<'bt, E<'bt_inner,>> for E<'bt,> where {
              fn brin_tock(this: &'bt E<'bt_inner,>) -> Self {
                  match *this {
                      E::A { s: ref __binding_0, } => { E::A {
                          s: <&'bt str as brintock::BrinTock<'bt, &'bt_inner str>>
                              ::brin_tock(__binding_0),
                      } }
                      E::B(ref __binding_0, ref __binding_1,) => {
                          E::B(*__binding_0, __binding_1.clone(),)
                      }
                      E::C => { E::C }
                      E::D() => { E::D() }
                      E::F {} => { E::F {} }
                  }
              }
          })"},
      {"#[brintock(may_borrow(T))] struct W<T> { t: T, n: u32 }", R"(
          impl<'bt, 'bt_inner, T, TBTParamC> brintock::BrinTock<'bt, W<TBTParamC>> for W<T>
          where T: brintock::BrinTock<'bt, TBTParamC>,
                TBTParamC: brintock::BrinTock<'bt_inner, T>, {
              fn brin_tock(this: &'bt W<TBTParamC>) -> Self {
                  match *this {
                      W { t: ref __binding_0, n: ref __binding_1, } => { W {
                          t: <T as brintock::BrinTock<'bt, TBTParamC>>::brin_tock(__binding_0),
                          n: *__binding_1,
                      } }
                  }
              }
          })"},
      {"#[b(may_borrow(V, T))] enum N<'a: 'a, T, U: 'a, const C: u8, V> where U: Eq {}", R"(
          impl<'bt, 'bt_inner, T, U: 'a, V, TBTParamC, VBTParamC>
              brintock::BrinTock<'bt, N<'bt_inner, TBTParamC, U, VBTParamC>> for N<'bt, T, U, V>
          where TBTParamC: brintock::BrinTock<'bt_inner, T>,
                VBTParamC: brintock::BrinTock<'bt_inner, V>, {
              fn brin_tock(this: &'bt N<'bt_inner, TBTParamC, U, VBTParamC>) -> Self {
                  match *this {}
              }
          })"},
  });
}

// `T::Name` and the contents of a macro do not count as mentions of `T`, so such fields are
// copied. A bound is written only for an unmarked field that mentions a type parameter, which
// leaves the clause of the fourth row empty. Equal bounds are not merged: `T` in both `A` and `B`
// is listed twice.
TEST(FieldWiseForm, ConvertsEachFieldByItsType) {
  check_part({
      {"struct S<'a>;", "match *this { S => { S } }"},
      {"struct S<'a, T>(&'static str, T::Name, m!(&'a T), &bool);",
       "S(*__binding_0, *__binding_1, *__binding_2, *__binding_3,)"},
      {"struct S<'a>(A, B, C, D, E, F, G, H, I, J, K);", "*__binding_9, *__binding_10,)"},
      {"struct S<'a, T>(#[b(clone)] &'a T, &'a str);", "where { fn"},
      {"struct S<'a, T>(&'a T);", "where &'bt T: brintock::BrinTock<'bt, &'bt_inner T>, {"},
      {"struct S<'a, T>(&'static T);", "where &'bt T: brintock::BrinTock<'bt, &'bt T>, {"},
      {"struct S<'a, T>(&'static T);", "<&'bt T as brintock::BrinTock<'bt, &'bt_inner T>>::"},
      {"enum E<'a, T> { A(T, Vec<T>), B(T) }", R"(
          where T: brintock::BrinTock<'bt, T>, Vec<T>: brintock::BrinTock<'bt, Vec<T>>,
                T: brintock::BrinTock<'bt, T>, {)"},
  });
}

// A comma with no argument before it goes, in nested pointers too, so `fn(B,,)` becomes `fn(B,)`.
// Macro input is kept as written, hence `m!(fn(,))`.
TEST(StrayCommas, AreLeftOutWhereverAFunctionPointerIsPrinted) {
  check_part({
      {"struct S<'a>(&'a «fn(,, A,, fn(,), m!(fn(,)),,)»);",
       "S(<&'bt «fn(A, fn(), m!(fn(,)),)» as"},
      {"struct S<'a, T>(A<fn(, T)>);", "where A<fn(T)>: brintock::BrinTock<'bt, A<fn(T)>>,"},
      {"struct S<T: A<fn(, B)> + Fn(fn(B,,))>(fn(,));", "impl<'bt, T: A<fn(B)> + Fn(fn(B,))>"},
  });
}

// Only a borrowing parameter has its bounds changed: `Clone + ?Sized + Debug` becomes `Debug +
// Clone`, while `U: ?Sized + A + B` stays. Parentheses, `for<'x>` or an invisible group do not
// hide `?Sized`, but a path or raw spelling such as `?marker::Sized` is kept.
TEST(MayBorrow, DropsMaybeSizedAndReversesTheOtherBounds) {
  const auto row = [](const std::string& written, const std::string& declared) {
    return Row{"#[brintock(may_borrow(T))] struct S<" + written + ">;",
               "impl<'bt, 'bt_inner, " + declared + ", TBTParamC>"};
  };
  check_part({
      row("T: ?Sized + ?Sized", "T"),
      row("T: (?Sized) + for<'x> ?Sized + ?«Sized» + 'static", "T: 'static"),
      row("T: Clone + ?Sized + Debug + = u8", "T: Debug + Clone"),
      row("T: Sized + ?r#Sized + ?::Sized + ?marker::Sized + ?Sized<>",
          "T: ?Sized<> + ?marker::Sized + ?::Sized + ?r#Sized + Sized"),
      row("T: «A» + «'static» + «Fn() -> B»", "T: «Fn() -> B» + «'static» + «A»"),
      row("T: «A + B»", "T: B + A"),
      row("T, U: ?Sized + A + B", "T, U: ?Sized + A + B"),
      {"struct S<#[brintock(may_borrow)] T: ?Sized>;", "impl<'bt, 'bt_inner, T, TBTParamC>"},
  });
}

// Names are compared as written, so `may_borrow(T)` does not reach `r#T` and that item stays in
// the whole value form.
TEST(MayBorrow, NamesARawParameterWithoutItsPrefix) {
  check_part({
      {"#[b(may_borrow(r#type))] struct S<r#type>(r#type);",
       "where r#type: brintock::BrinTock<'bt, typeBTParamC>,"},
      {"#[b(may_borrow(T))] struct S<r#T>(r#T);", "where r#T: Copy + 'static"},
  });
}

// An attribute of another name can carry `may_borrow` too, but only a path that is the single word
// `brintock` is removed from the header.
TEST(Header, LeavesOutTheHelperAttributeAndNoOther) {
  check_part({
      {"struct S<#[a] #[brintock(may_borrow)] #[b] T>;", "impl<'bt, 'bt_inner, #[a] #[b] T,"},
      {"struct S<#[other(may_borrow)] T>;", "impl<'bt, 'bt_inner, #[other(may_borrow)] T,"},
      {"struct S<#[brintock] #[«brintock = 1»] #[brintock::a] #[::brintock] T>;",
       "impl<'bt, #[brintock::a] #[::brintock] T>"},
  });
}

TEST(Attributes, CloneIsOneWordOnAField) {
  for (const std::string attribute :
       {"#[brintock(clone)]", "#[brintock[clone]]", "#[a::b{clone}]", "#[«b(«clone»)»]",
        "#[doc = \"\"] #[b(x, y)] #[b(other)] #[b(clone)]"}) {
    check_part({{"struct S(" + attribute + " u8);", "{ this.clone() }"}});
  }
  // None of these is exactly the one word `clone`, so the field is copied and no error is given.
  for (const std::string argument : {"(clone,)", "(clone, may_borrow)", "(clone())", "(Clone)",
                                     "(clone = true)", "(r#clone)", "()", "", " = clone"}) {
    check_part({{"struct S(#[brintock" + argument + "] u8);", "{ *this }"}});
  }
  check_part({{"#[b(clone)] enum E<#[b(clone)] T> { #[b(clone)] A(T) }", "{ *this }"}});
}

TEST(Attributes, MayBorrowIsAListOnTheItemOrAWordOnAParameter) {
  // The lifetime `'a` puts each row in the field-wise form, where the source arguments show which
  // parameters were taken as borrowing.
  const auto row = [](const std::string& attributes, const std::string& source_arguments) {
    return Row{attributes + " struct S<'a, A, B>;", "S<'bt_inner, " + source_arguments + ">> for"};
  };
  // Lists from several attributes add up, and duplicates or unknown names are passed over. An
  // attribute with a second argument or a trailing comma is not read as a list, which is why
  // `may_borrow(1),` gives no error.
  check_part({
      row("#[repr(align(8))] #[brintock(may_borrow(B, A))]", "ABTParamC, BBTParamC"),
      row("#[x[may_borrow{A,}]] #[y{may_borrow[B, B, a, union]}]", "ABTParamC, BBTParamC"),
      row("#[«b(«may_borrow(«B»)»)»]", "A, BBTParamC"),
      row("#[b(may_borrow())] #[b(may_borrow)] #[b(may_borrow = A)] #[may_borrow(A)]", "A, B"),
      row("#[b(may_borrow(A), may_borrow(B))] #[b(may_borrow(1),)]", "A, B"),
      row("#[b(maybe_borrow(A))] #[b(::may_borrow(A))] #[b(x::may_borrow(A))]", "A, B"),
      row("#[b(r#may_borrow(A))]", "A, B"),
      {"#[b(may_borrow(A))] struct S<A, B>;", "S<ABTParamC, B>> for"},
      {"#[b(may_borrow(B))] struct S<A, B>;", "S<A, BBTParamC>> for"},
      {"struct S<#[b(may_borrow(T))] T>(#[b(may_borrow)] T);", "{ *this }"},
      {"#[b(may_borrow(N, X))] struct S<const N: u8>;", "{ *this }"},
  });
}

std::string error(const std::string& message) {
  // The message is a single token with spaces of its own, so it is added as it stands and not
  // passed through `words`.
  return words("::core::compile_error! {") + message + " } ";
}

TEST(Errors, AMalformedListComesBeforeTooManyLifetimes) {
  EXPECT_EQ(expand("struct S<'a, 'b, 'c, #[b(may_borrow)] r#T>;"),
            error("derive(BrinTock) cannot have multiple lifetime parameters"));
  for (const std::string list :
       {",", "A,,B", "A B", "\"A\"", "'a", "a::A", "A: Clone", "A<B>", "A()", "Self", "_", "dyn"}) {
    // The good list in front shows that later attributes are checked as well, and the two
    // lifetimes would be an error of their own.
    EXPECT_EQ(expand("#[b(may_borrow(A))] #[b(may_borrow(" + list + "))] struct S<'a, 'b, A>;"),
              error("#[brintock(may_borrow)] on the struct takes in a comma separated list of type "
                    "parameters, like so: `#[brintock(may_borrow(A, B, C, D)]`"))
        << list;
  }
}

// Parsing comes first, then the union check, then the list and the lifetimes: the first union has
// a bad list and two lifetimes and still throws.
TEST(Errors, AUnionEndsAbnormallyUnlessItDoesNotParse) {
  EXPECT_THROW(expand("#[b(may_borrow(,))] union U<'a, 'b> where A: B { a: u8 }"), AbnormalEnd);
  EXPECT_EQ(expand("union U { a }"), error("expected `:`"));
}

}  // namespace
}  // namespace brintock::test
