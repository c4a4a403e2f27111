extern crate brintock;
#[macro_use]
extern crate brintock_derive;

struct dyn;

#[derive(BrinTock)]
struct async<'a, try: 'static> {
    await: &'a dyn,
    gen: Option<&'a try>,
    union: &'static (Fn(dyn) -> dyn + Send),
}
