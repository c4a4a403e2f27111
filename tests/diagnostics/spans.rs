use brintock_derive::BrinTock;

struct Opaque<'a>(&'a str);

#[derive(BrinTock)]
struct NoConversion<'a> {
    number: u8,
    opaque: Opaque<'a>,
    //~ 13: the trait bound `Opaque<'bt>: BrinTock<'bt, Opaque<'bt_inner>>`
}

#[derive(BrinTock)]
struct RebuiltGroup<'a>(u8, (&'a str, u8));
//~ 29: the trait bound `(&'bt str, u8): BrinTock

#[derive(BrinTock)]
#[brintock(may_borrow(T))]
struct Clash<T, TBTParamC>(T, Option<TBTParamC>);
//~ 14: the name `TBTParamC` is already used
