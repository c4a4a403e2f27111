//! Compiles small programs and compares their errors with those that they announce.
//!
//! `//~ 9: text` announces an error at column 9 of the program's last line before it, whose
//! report holds `text`.

use std::env::consts::{DLL_PREFIX, DLL_SUFFIX};
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::LazyLock;

/// Where the derive and the runtime library are built, under names that can be foretold.
static LIBRARIES: LazyLock<PathBuf> = LazyLock::new(|| {
    let target = Path::new(env!("CARGO_TARGET_TMPDIR")).join("diagnostics");
    let mut cargo = Command::new(env!("CARGO"));
    cargo.args(["build", "--quiet", "--workspace", "--target-dir"]).arg(&target);
    assert!(cargo.status().unwrap().success());
    target.join("debug")
});

fn compile(program: &Path, edition: &str) -> String {
    let libraries = LIBRARIES.display();
    let output = Command::new("rustc")
        .args(["--crate-type=lib", "--emit=metadata", "--color=never", "-Awarnings"])
        .arg(format!("--edition={edition}"))
        .arg(format!("--out-dir={libraries}"))
        .arg(format!("--extern=brintock={libraries}/libbrintock.rlib"))
        .arg(format!(
            "--extern=brintock_derive={libraries}/{DLL_PREFIX}brintock_derive{DLL_SUFFIX}"
        ))
        .arg(program)
        .output()
        .unwrap();
    let report = String::from_utf8(output.stderr).unwrap();
    assert!(matches!(output.status.code(), Some(0 | 1)), "the compiler crashed:\n{report}");
    report
}

fn check(program: &Path, edition: &str) {
    let report = format!("\n{}", compile(program, edition));
    let mut errors: Vec<_> =
        report.split("\nerror").skip(1).filter(|error| !error.starts_with(": aborting")).collect();

    let mut line_above = 0;
    for (number, line) in (1..).zip(fs::read_to_string(program).unwrap().lines()) {
        let Some(announcement) = line.trim().strip_prefix("//~ ") else {
            line_above = number;
            continue;
        };
        let (column, text) = announcement.split_once(": ").unwrap();
        let place = format!("--> {}:{line_above}:{column}\n", program.display());
        let found = errors.iter().position(|error| error.contains(&place) && error.contains(text));
        errors.remove(found.unwrap_or_else(|| panic!("no `{text}` {place}in:{report}")));
    }
    assert!(errors.is_empty(), "errors that were not announced:\n{}", errors.join("\n"));
}

#[test]
fn refused_items() {
    check(Path::new("tests/diagnostics/refused.rs"), "2024");
}

#[test]
fn the_compilers_own_errors_point_at_the_users_tokens() {
    check(Path::new("tests/diagnostics/spans.rs"), "2024");
}

#[test]
fn the_2015_edition() {
    check(Path::new("tests/diagnostics/edition_2015.rs"), "2015");
}

#[test]
fn deep_nesting() {
    let nested = |depth| format!("{}u8{}", "(".repeat(depth), ",)".repeat(depth));
    let (deep, raw, too_deep) = (nested(500), nested(1000), nested(513));
    let source = format!(
        "macro_rules! byte {{ ($tokens:tt) => {{ u8 }} }}
#[derive(brintock_derive::BrinTock)]
struct Expands<'a>(&'a {deep}, &'a byte!({raw}));
#[derive(brintock_derive::BrinTock)]
struct TooDeep(
{too_deep}
//~ 513: this is nested too deeply
);"
    );
    let program = LIBRARIES.join("deep.rs");
    fs::write(&program, source).unwrap();
    check(&program, "2024");
}
