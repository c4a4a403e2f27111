// The spans and the spacing of what the derive makes.

#include <gmock/gmock.h>

#include "lib.h"
#include "support/rust_text.h"

namespace brintock::test {
namespace {

using testing::HasSubstr;

// A joint token has no space after it. `T@4` has the span of the item's token 4, counted from 0,
// and `x~4` is only located there. Any other token has the call site's span.
std::string exactly(std::string_view item) {
  TextStore texts;
  // Calls the derive directly because the loop below needs the span and spacing of each token.
  const TokenStream output = bt_derive(lex(item), texts);
  std::string text;
  for (const Token& token : TokenSlice(output)) {
    text += spell(token);
    // The mark goes between the text and the space, so a joint token such as `:@4?@5` still shows
    // that it is joint.
    if (!token.span.is_call_site()) {
      text += token.span.resolves_at_call_site ? "~" : "@";
      text += std::to_string(token.span.location);
    }
    if (token.spacing == Spacing::Alone) text += ' ';
  }
  return text;
}

// Here `struct` is token 0, `S` is 1 and the declared `T` is 3, which each mention of `T` points
// to. The `T` in the field is token 10 and appears nowhere, as the value is copied whole.
TEST(Spans, WholeValueForm) {
  EXPECT_EQ(exactly("struct S<T: A + B>(T);"),
            "impl < 'bt , T@3 :@4 A@5 +@6 B@7 > brintock :: BrinTock < 'bt , S@1 < T@3 >> "
            "for S@1 < T@3 > where T@3 : Copy + 'static "
            "{ fn brin_tock ( this : & 'bt Self ) -> Self { * this } } ");
}

// A lifetime counts as two tokens, which puts the declared `T` at 16 and the field's `T` at 30.
// `TBTParamC` takes the span of the declaration even inside the field's type. The `+` between the
// reversed bounds is a new token and has no mark.
TEST(Spans, FieldWiseForm) {
  EXPECT_EQ(exactly("#[b(may_borrow(T))] enum E<'a, T: A + B> { V { f: &'a T } }"),
            "impl < 'bt , 'bt_inner , T@16 :@17 B@20 + A@18 , TBTParamC@16 > "
            "brintock :: BrinTock < 'bt , E@11 < 'bt_inner , TBTParamC@16 >> "
            "for E@11 < 'bt , T@16 > where "
            "&@27 'bt T@30 : brintock :: BrinTock < 'bt , &@27 'bt_inner TBTParamC@16 > , "
            "TBTParamC@16 : brintock :: BrinTock < 'bt_inner , T@16 > , "
            "{ fn brin_tock ( this : & 'bt E@11 < 'bt_inner , TBTParamC@16 > ) -> Self "
            "{ match * this { E@11 :: V@23 { f@25 : ref __binding_0~25 , } => "
            "{ E@11 :: V@23 { f@25 : < &@27 'bt T@30 as brintock :: BrinTock "
            "< 'bt , &@27 'bt_inner TBTParamC@16 >> :: brin_tock ( __binding_0 ) , } } } } } ");
}

// An attribute or visibility is part of the field, so the first variable is at the `#`, token 7.
// The empty group before `«D»` is skipped.
TEST(Spans, APatternVariableIsLocatedAtTheStartOfItsField) {
  EXPECT_THAT(exactly("struct S<'a>(#[a] A, pub B, «pub» C, «» «D», (E,));"),
              HasSubstr("( ref __binding_0~7 , ref __binding_1~13 , ref __binding_2~17 , "
                        "ref __binding_3~23 , ref __binding_4~27 , )"));
}

TEST(Spans, AnErrorIsAtItsCause) {
  EXPECT_EQ(exactly("struct S<'a, 'b>;"),
            ":@2:@2 core@2 :@2:@2 compile_error@2 !@2 "
            "{@2 derive(BrinTock) cannot have multiple lifetime parameters@2 }@2 ");
  // Of two bad lists the first is reported, at the `#` of its attribute, which is token 4.
  EXPECT_THAT(exactly("#[a] #[b(may_borrow(1))] #[b(may_borrow(2))] struct S;"),
              HasSubstr("compile_error@4 "));
}

// In the first item `>@18` was joint to the comma. It now comes before another `>` and must be
// alone.
TEST(Spacing, ATokenStaysJointOnlyToItsOldNeighbour) {
  EXPECT_THAT(exactly("struct S<'a>(A<B<&'a ::C>>,);"),
              HasSubstr("A@7 <@8 B@9 <@10&@11 'bt_inner :@14:@15 C@16 >@17>@18 >> ::"));
  EXPECT_THAT(exactly("struct S<T:?Sized>;"), HasSubstr("T@3 :@4?@5 Sized@6 >"));
  // The `:` was joint to `?`, which is dropped. If it stayed joint, it would run into the `::`
  // that now follows it.
  EXPECT_THAT(exactly("#[b(may_borrow(T))] struct S<T:?Sized + ::A>;"),
              HasSubstr("T@13 :@14 :@18:@19 A@20 ,"));
}

}  // namespace
}  // namespace brintock::test
