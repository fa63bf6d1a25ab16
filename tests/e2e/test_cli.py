"""The command-line mode of the built program, with no display at all: a table of arguments with
the shape of what each prints and its exit code, two runs that differ, the set files left as they
were, a closed pipe, sets it cannot use, the sets of a read-only portable copy and of a fresh
install into a prefix, and the weights of the characters of a 999 x 999 output against the
window's rule."""

import collections
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import NOBODY, build_root, check, fail  # noqa: E402

TIMEOUT = 60
USAGE_ERROR = r"passgen: [^\n]+ \(справка: passgen --help\)\n"
STRENGTH = r"Стойкость пароля: [0-9]+([.,][0-9])? бита? \(в наборе [0-9]+ символ(а|ов)?\)\n"
# "Жbx" CR LF "cЖb" in Windows-1251 with "x" excluded: the pool is "ЖbcЖb", so the window draws
# Ж with 4/9, b with 2/9 + 1/9 (its second place is the pool's last, of half weight), c with 2/9.
WEIGHTED_SET = b"\xc6bx\r\nc\xc6b\r\n"
WEIGHTED_EXCLUDED = b"x\r\n"
WEIGHTS = {"Ж": 4 / 9, "b": 3 / 9, "c": 2 / 9}


def environment(home):
    """No display of any kind, and Qt told to use X11: a GUI platform that started would fail."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"))
    return env


def run(program, args, env, user=None):
    argv = [program] + args
    if user is not None:
        argv = ["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups"] + argv
    result = subprocess.run(argv, env=env, capture_output=True, timeout=TIMEOUT)
    return result.returncode, result.stdout.decode(), result.stderr.decode()


def lines_of(out, count, length, alphabet):
    lines = out.split("\n")
    return (lines[-1] == "" and len(lines) == count + 1
            and all(len(line) == length and set(line) <= set(alphabet) for line in lines[:-1]))


def portable_copy(program, work, simbols, excluds=None):
    folder = os.path.join(work, "program")
    os.makedirs(folder)
    shutil.copy2(program, folder)
    files = {"simbols": simbols}
    if excluds is not None:
        files["excluds"] = excluds
    for name, data in files.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(data)
        # A time long past: a rewrite of the same bytes shows as a new time.
        os.utime(path, (1_000_000_000, 1_000_000_000))
    return folder


def snapshot(folder):
    result = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        status = os.stat(path)
        with open(path, "rb") as f:
            result[name] = (f.read(), status.st_mtime_ns, status.st_mode)
    return result


def arguments_table(program, work):
    alphabet = "abcdefghij"
    folder = portable_copy(program, work, alphabet.encode() + b"XY\r\n", b"XY\r\n")
    home = os.path.join(work, "home")
    os.makedirs(home)
    env = environment(home)
    exe = os.path.join(folder, "passgen")
    before = snapshot(folder)
    # (arguments, exit code, what stdout holds, stderr as a pattern)
    table = [
        (["--count", "5", "--length", "12"], 0, (5, 12), ""),
        (["-n", "3", "-l", "1"], 0, (3, 1), ""),
        (["-n4", "-l7"], 0, (4, 7), ""),
        (["--cou=2", "--len=3"], 0, (2, 3), ""),
        (["--strength"], 0, (1, 6), STRENGTH),
        (["-l", "999", "-n", "999", "--strength"], 0, (999, 999), STRENGTH),
        (["-n", "1000000", "-l", "1"], 0, (1000000, 1), ""),
        (["--help"], 0, r"Использование: passgen \[ПАРАМЕТР\]\.\.\.\n(.*\n)+", ""),
        (["--version"], 0, r"passgen [0-9]+\.[0-9]+\.[0-9]+\n", ""),
        (["--help", "--bogus"], 0, r"Использование: (.*\n)+", ""),
        (["-n", "0"], 2, "", USAGE_ERROR),
        (["-n", "-3"], 2, "", USAGE_ERROR),
        (["-n", "abc"], 2, "", USAGE_ERROR),
        (["-n", "1000001"], 2, "", USAGE_ERROR),
        (["--length=1000"], 2, "", USAGE_ERROR),
        (["--length=0"], 2, "", USAGE_ERROR),
        (["-l", "12x"], 2, "", USAGE_ERROR),
        (["-n"], 2, "", USAGE_ERROR),
        (["--count"], 2, "", USAGE_ERROR),
        (["--bogus"], 2, "", USAGE_ERROR),
        (["-x"], 2, "", USAGE_ERROR),
        (["--strength=1"], 2, "", USAGE_ERROR),
        (["extra"], 2, "", USAGE_ERROR),
        (["-n", "2", "--", "-l"], 2, "", USAGE_ERROR),
    ]
    for args, code, shape, err_pattern in table:
        what = " ".join(args)
        got_code, out, err = run(exe, args, env)
        check(got_code == code, "%s: exit code %d, stderr %r" % (what, got_code, err[:300]))
        if isinstance(shape, tuple):
            check(lines_of(out, shape[0], shape[1], alphabet), "%s: stdout %r" % (what, out[:200]))
        else:
            check(re.fullmatch(shape, out), "%s: stdout %r" % (what, out[:200]))
        check(re.fullmatch(err_pattern, err) if err_pattern else err == "",
              "%s: stderr %r" % (what, err))

    # Two runs never print the same passwords.
    first = run(exe, ["-n", "20", "-l", "20"], env)[1]
    second = run(exe, ["-n", "20", "-l", "20"], env)[1]
    check(first != second and len(first) == 20 * 21, "two runs printed %r and %r" % (first, second))

    # The strength is the window's: the entropy of the draw, ten characters out of ten positions
    # of which the last has half weight, times the length.
    for length in (20, 21):
        _, _, err = run(exe, ["--strength", "-l", str(length)], env)
        p = [2 / 19] * 9 + [1 / 19]
        bits = length * -sum(x * math.log2(x) for x in p)
        said = re.fullmatch(r"Стойкость пароля: ([0-9]+(\.[0-9])?) бит.*\(в наборе 10 символов\)\n",
                            err)
        check(said and abs(float(said.group(1)) - bits) < 0.051, "strength %r for %.2f bits"
              % (err, bits))

    check(snapshot(folder) == before, "the set files changed")
    check(os.listdir(home) == [], "the home gained %r" % os.listdir(home))


def closed_pipe(program, work):
    folder = portable_copy(program, work, b"ab\r\n")
    env = environment(work)
    exe = os.path.join(folder, "passgen")
    # A million passwords of 999 characters would be a gigabyte: head takes one and goes.
    result = subprocess.run(["bash", "-c", 'set -o pipefail; "$0" -n 1000000 -l 999 | head -n 1',
                             exe], env=env, capture_output=True, timeout=TIMEOUT)
    check(result.returncode == 0, "exit code %d through a closed pipe" % result.returncode)
    check(result.stderr == b"", "stderr through a closed pipe: %r" % result.stderr[:300])
    check(re.fullmatch(rb"[ab]{999}\n", result.stdout), "stdout %r" % result.stdout[:100])
    # A full device is no closed pipe: that is told.
    with open("/dev/full", "wb") as full:
        done = subprocess.run([exe, "-n", "3"], env=env, stdout=full, stderr=subprocess.PIPE,
                              timeout=TIMEOUT)
    check(done.returncode == 1, "exit code %d writing to /dev/full" % done.returncode)
    check(re.fullmatch(r"passgen: не удалось записать стандартный вывод: [^\n]+\n",
                       done.stderr.decode()),
          "stderr writing to /dev/full: %r" % done.stderr)


def unusable_sets(program, work):
    none = r"passgen: Нет символов для генерации пароля: "
    cases = [
        ("no simbols", None, None, none + r"файла «.*/simbols» нет\n"),
        ("empty", b"\r\n", None, none + r"файл «.*/simbols» пуст\n"),
        ("all excluded", b"ab\r\n\t", b"ba",
         none + r"все символы файла «.*/simbols» исключены файлом «.*/excluds»\n"),
        ("unreadable", b"ab\r\n", "unreadable",
         r"passgen: Не удалось прочитать файл «.*/excluds»: .+\n"),
    ]
    for n, (what, simbols, excluds, err_pattern) in enumerate(cases):
        case_work = os.path.join(work, "case%d" % n)
        os.makedirs(case_work)
        folder = portable_copy(program, case_work, simbols or b"", None if excluds == "unreadable"
                               else excluds)
        if simbols is None:
            os.remove(os.path.join(folder, "simbols"))
        user = None
        if excluds == "unreadable":
            path = os.path.join(folder, "excluds")
            with open(path, "wb") as f:
                f.write(b"a\r\n")
            os.chmod(path, 0)
            # Root reads any file: the run is an ordinary user's, in a folder it can read.
            if os.geteuid() == 0:
                user = NOBODY
                open_to_others(folder)
        code, out, err = run(os.path.join(folder, "passgen"), ["-n", "2"], environment(case_work),
                             user)
        check(code == 1 and out == "", "%s: exit code %d, stdout %r" % (what, code, out))
        check(re.fullmatch(err_pattern, err), "%s: stderr %r" % (what, err))


def open_to_others(path):
    """path and the folders above it up to the temporary folder, for an ordinary user to enter."""
    while path != tempfile.gettempdir():
        os.chmod(path, 0o755)
        path = os.path.dirname(path)


def read_only_folder(program, work):
    """A portable copy in a folder its user cannot write: the user's copy when there is one, else
    the set beside the program."""
    folder = portable_copy(program, work, b"ab\r\n")
    home = os.path.join(work, "home")
    user_sets = os.path.join(home, ".config", "passgen")
    os.makedirs(user_sets)
    with open(os.path.join(user_sets, "simbols"), "wb") as f:
        f.write(b"c\r\n")
    user = None
    if os.geteuid() == 0:
        user = NOBODY
        open_to_others(folder)
        for top, dirs, files in os.walk(home):
            for name in [top] + [os.path.join(top, n) for n in dirs + files]:
                os.chown(name, NOBODY, NOBODY)
    os.chmod(folder, 0o555)
    exe = os.path.join(folder, "passgen")
    code, out, err = run(exe, ["-l", "8"], environment(home), user)
    check(code == 0 and out == "cccccccc\n", "with the user's copy: %d %r %r" % (code, out, err))
    os.remove(os.path.join(user_sets, "simbols"))
    code, out, err = run(exe, ["-n", "3", "-l", "8"], environment(home), user)
    check(code == 0 and lines_of(out, 3, 8, "ab"),
          "beside the program: %d %r %r" % (code, out, err))
    check(os.listdir(user_sets) == [], "the user's folder gained %r" % os.listdir(user_sets))


def installed(program, binary_dir, work):
    """A fresh install: the shipped default set, read where the window reads it, never copied."""
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cmake", "--install", build_root(binary_dir), "--prefix", prefix],
                   check=True, capture_output=True, timeout=TIMEOUT)
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, ".config"))
    code, out, err = run(os.path.join(prefix, "bin", "passgen"), ["-n", "50", "-l", "30"],
                         environment(home))
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    check(code == 0 and err == "", "installed: exit code %d, stderr %r" % (code, err))
    check(lines_of(out, 50, 30, alphabet), "installed: stdout %r" % out[:200])
    user_set = os.path.join(home, ".config", "passgen", "simbols")
    check(not os.path.exists(user_set), "the default set was copied to the user")


def weights(program, work):
    folder = portable_copy(program, work, WEIGHTED_SET, WEIGHTED_EXCLUDED)
    code, out, err = run(os.path.join(folder, "passgen"), ["-n", "999", "-l", "999"],
                         environment(work))
    check(code == 0 and err == "", "exit code %d, stderr %r" % (code, err))
    check(lines_of(out, 999, 999, "Жbc"), "stdout %r" % out[:200])
    counts = collections.Counter(out.replace("\n", ""))
    total = 999 * 999
    chi2 = sum((counts[c] - total * p) ** 2 / (total * p) for c, p in WEIGHTS.items())
    # Two degrees of freedom: P(chi2 > x) = exp(-x / 2), so 27.6 fails a true rule once in a
    # million runs. Equal weights per position (Ж 2/5, b 2/5, c 1/5) score in the thousands.
    check(chi2 < 27.6, "chi-square %.1f for counts %r" % (chi2, dict(counts)))


def main(program, binary_dir):
    work = tempfile.mkdtemp(prefix="passgen-cli-")
    try:
        tests = [("arguments", lambda w: arguments_table(program, w)),
                 ("closed pipe", lambda w: closed_pipe(program, w)),
                 ("unusable sets", lambda w: unusable_sets(program, w)),
                 ("read-only folder", lambda w: read_only_folder(program, w)),
                 ("installed", lambda w: installed(program, binary_dir, w)),
                 ("weights", lambda w: weights(program, w))]
        for n, (name, test) in enumerate(tests):
            folder = os.path.join(work, "t%d" % n)
            os.makedirs(folder)
            test(folder)
        print("%d passed, 0 failed" % len(tests))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        fail("usage: test_cli.py PROGRAM BINARY_DIR")
    main(sys.argv[1], sys.argv[2])
