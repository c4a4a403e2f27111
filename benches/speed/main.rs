//! Measures what the derive costs its users, each figure beside what it is compared with.

use std::env::consts::{DLL_PREFIX, DLL_SUFFIX};
use std::fs;
use std::io::{BufRead, BufReader};
use std::path::{Path, PathBuf};
use std::process::{Command, Stdio};
use std::time::Instant;

const SCRATCH: &str = concat!(env!("CARGO_TARGET_TMPDIR"), "/speed");
const ROUNDS: usize = 15;
const ITEMS: usize = 2000;
const FIELD_TYPES: [&str; 8] = [
    "&'a str",
    "u32",
    "Cow<'a, [u8]>",
    "Option<&'a T>",
    "[u8; 16]",
    "Vec<(T, &'a str)>",
    "bool",
    "Inner<'a, T>",
];

fn main() {
    let _ = fs::remove_dir_all(SCRATCH);
    fs::create_dir_all(SCRATCH).unwrap();

    let builds: Vec<_> = (0..3).map(|_| first_build()).collect();
    let derive = scratch(&format!("target/debug/{DLL_PREFIX}brintock_derive{DLL_SUFFIX}"));
    let floor = build_floor(&derive);

    let many = program("many", (0..ITEMS).map(|number| item(number, FIELD_TYPES.len())));
    let (ours, least, ratio) = compare((&many, &derive, ITEMS), (&many, &floor, ITEMS));
    println!(
        "Expansion time over the floor:      {ratio:.2}x ({ours:.0} and {least:.0} µs an item)"
    );

    // Both have as many fields, so that the compiler's start-up weighs the same in each.
    let wide = program("wide", [item(0, 10_000)]);
    let narrow = program("narrow", (0..10).map(|number| item(number, 1000)));
    let (wide, narrow, ratio) = compare((&wide, &derive, 10_000), (&narrow, &derive, 10_000));
    println!("Time per field, 10,000 over 1,000:  {ratio:.2}x ({wide:.1} and {narrow:.1} µs)");

    println!("Peak memory for 10,000 fields:      {:.1} MB", peak_memory(&item(0, 10_000)) / 1e6);
    println!("First `cargo build`:                {:.1} s", median(builds));
}

fn scratch(name: &str) -> PathBuf {
    Path::new(SCRATCH).join(name)
}

fn run(command: &mut Command) -> String {
    let output = command.output().unwrap();
    assert!(output.status.success(), "{command:?}:\n{}", String::from_utf8_lossy(&output.stderr));
    String::from_utf8(output.stdout).unwrap()
}

fn median(mut values: Vec<f64>) -> f64 {
    values.sort_by(f64::total_cmp);
    values[values.len() / 2]
}

fn item(number: usize, field_count: usize) -> String {
    let field = |index| format!("f{index}: {}, ", FIELD_TYPES[index % FIELD_TYPES.len()]);
    format!("struct S{number}<'a, T> {{ {} }}", (0..field_count).map(field).collect::<String>())
}

fn program(name: &str, items: impl IntoIterator<Item = String>) -> PathBuf {
    let path = scratch(&format!("{name}.rs"));
    let items = items.into_iter().map(|item| format!("#[derive(derive::BrinTock)] {item}\n"));
    fs::write(&path, items.collect::<String>()).unwrap();
    path
}

/// The seconds that a plain `cargo build` of the crate takes from nothing.
fn first_build() -> f64 {
    let _ = fs::remove_dir_all(scratch("target"));
    let start = Instant::now();
    run(Command::new(env!("CARGO")).args(["build", "--target-dir"]).arg(scratch("target")));
    start.elapsed().as_secs_f64()
}

fn rustc(program: &Path, derive: &Path, flag: &str) -> Command {
    let mut command = Command::new("rustc");
    command.env("RUSTC_BOOTSTRAP", "1").args(["--edition=2024", "--crate-type=lib", flag]);
    command.arg(format!("--extern=derive={}", derive.display())).arg(program);
    command
}

/// Builds the floor: a derive that does no work, but gives what ours gave for one of the items.
fn build_floor(derive: &Path) -> PathBuf {
    let one = program("one", [item(0, FIELD_TYPES.len())]);
    // The names in the item do not resolve, so the compiler prints the expansion and then fails.
    let expanded = rustc(&one, derive, "-Zunpretty=expanded").output().unwrap().stdout;
    let expanded = String::from_utf8(expanded).unwrap();
    let words: Vec<_> = expanded[expanded.find("impl<").unwrap()..].split_whitespace().collect();
    let template = words.join(" ").replace('{', "{{").replace('}', "}}").replace("S0", "{name}");

    let source = format!(
        r#"#[proc_macro_derive(BrinTock)]
        pub fn floor(item: proc_macro::TokenStream) -> proc_macro::TokenStream {{
            let name = item.into_iter().nth(1).unwrap();
            format!("{template}").parse().unwrap()
        }}"#
    );
    fs::write(scratch("floor.rs"), source).unwrap();
    let flags = ["--edition=2024", "--crate-type=proc-macro", "--extern=proc_macro", "floor.rs"];
    run(Command::new("rustc").args(flags).current_dir(SCRATCH));
    scratch(&format!("{DLL_PREFIX}floor{DLL_SUFFIX}"))
}

/// A program, the derive to expand it with, and how many units of work it holds.
type Work<'a> = (&'a Path, &'a Path, usize);

/// The microseconds per unit that the compiler spends on expansion. It is stopped after that.
fn expansion_time((program, derive, units): Work) -> f64 {
    let mut child = rustc(program, derive, "-Ztime-passes").stderr(Stdio::piped()).spawn().unwrap();
    let mut lines = BufReader::new(child.stderr.take().unwrap()).lines().map(Result::unwrap);
    let line = lines.find(|line| line.ends_with("macro_expand_crate")).unwrap();
    child.kill().unwrap();
    child.wait().unwrap();
    let seconds: f64 = line["time:".len()..line.find(';').unwrap()].trim().parse().unwrap();
    seconds * 1e6 / units as f64
}

/// The median time of each, and the median ratio. They take turns, so that noise hits both.
fn compare(first: Work, second: Work) -> (f64, f64, f64) {
    let (firsts, seconds): (Vec<_>, Vec<_>) =
        (0..ROUNDS).map(|_| (expansion_time(first), expansion_time(second))).unzip();
    let ratios = firsts.iter().zip(&seconds).map(|(first, second)| first / second).collect();
    (median(firsts), median(seconds), median(ratios))
}

/// The most bytes that the C++ holds at once while it expands `item`.
fn peak_memory(item: &str) -> f64 {
    let probe = scratch("peak_memory");
    run(Command::new("c++")
        .args(["-std=c++20", "-Isrc", "-Itests", "benches/speed/peak_memory.cpp"])
        .args(["tests/support/rust_text.cpp", concat!(env!("OUT_DIR"), "/libbrintock_core.a")])
        .arg("-o")
        .arg(&probe));
    fs::write(scratch("item.rs"), item).unwrap();
    run(Command::new(probe).stdin(fs::File::open(scratch("item.rs")).unwrap())).parse().unwrap()
}
