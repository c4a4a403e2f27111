use brintock_derive::BrinTock;

#[derive(BrinTock)]
struct TwoLifetimes<'a, 'b>(&'a str, &'b str);
//~ 20: derive(BrinTock) cannot have multiple lifetime parameters

#[derive(BrinTock)]
#[brintock(may_borrow(A))] #[brintock(may_borrow(A B))]
//~ 28: #[brintock(may_borrow)] on the struct takes in a comma separated list of type parameters, like so: `#[brintock(may_borrow(A, B, C, D)]`
struct MalformedList<A, B>(A, B);

#[derive(BrinTock)]
struct HalfTyped<'a> { a: }
//~ 27: expected type, found `}`
//~ 27: expected a type

#[derive(BrinTock)]
//~ 10: derive(BrinTock) does not support unions
union Union { a: u8 }
