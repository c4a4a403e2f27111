//! A stand-in for the trait's runtime library: just enough for the example and the tests.

use std::borrow::Cow;

/// Makes `Self` from a borrowed `Source`, without copying what that borrows.
pub trait BrinTock<'bt, Source: ?Sized> {
    fn brin_tock(this: &'bt Source) -> Self;
}

impl<'bt, T: ?Sized> BrinTock<'bt, &T> for &'bt T {
    fn brin_tock(this: &'bt &T) -> Self {
        this
    }
}

impl<'bt, T: ToOwned + ?Sized> BrinTock<'bt, Cow<'_, T>> for Cow<'bt, T> {
    fn brin_tock(this: &'bt Cow<'_, T>) -> Self {
        Cow::Borrowed(this)
    }
}

impl<'bt, Source, T: BrinTock<'bt, Source>> BrinTock<'bt, Option<Source>> for Option<T> {
    fn brin_tock(this: &'bt Option<Source>) -> Self {
        this.as_ref().map(T::brin_tock)
    }
}
