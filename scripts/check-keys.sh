#!/usr/bin/env bash
# Holds the core to its key schema: every constant store key is named once in
# src/core/store/key_schema.hpp, and everything else reads and writes through
# those names. A key spelled by hand drifts from its twin the day one of them
# is edited, and nothing but a lab that silently forgets a setting shows it.
#
# Flagged, outside the schema and the templates (whose texts are data):
#   - a store call (read, write, has, deleteKey) whose key argument holds a
#     string literal other than inside a keys:: call: store.read(r, "route"),
#     store.write(r, r + "f0 ip", v);
#   - a store call whose section is a string literal: store.keys("vlan");
#   - a one-argument read or has (the readers' local lambdas) given a string
#     literal: read("hostname:");
#   - a literal that ends like a per-port key, added on to a name: id + " ip",
#     line + "-passwd".
# Exits non-zero and names each place.
set -euo pipefail
cd "$(dirname "$0")/.."
core="${1:-src/core}"

find "$core" -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' \) \
    ! -path '*/store/key_schema.hpp' ! -path '*/templates/*' -print0 | sort -z |
    xargs -0 perl -e '
use strict;
use warnings;

my $str = qr/"(?:[^"\\\n]|\\.)*"/;
my $chr = qr/\x27(?:[^\x27\\\n]|\\.)*\x27/;
my $parens = qr/(?<p>\((?:[^()"\x27]++|$str|$chr|(?&p))*\))/;
my $suffix = qr/(?:\x20(?:ip|to|gw|in|out|trunk|wk|clock|isl[12])|-(?:shutdown|login|passwd))/;
my $failures = 0;

# The text with its comments blanked out, line breaks kept, so that line
# numbers still count and a key named in a comment is no finding.
sub without_comments {
    my ($text) = @_;
    $text =~ s{($str|$chr)|//[^\n]*|/\*(.*?)\*/}{
        defined $1 ? $1 : (defined $2 ? ("\n" x ($2 =~ tr/\n//)) : "")
    }gse;
    return $text;
}

# The top-level arguments of a call, without its parentheses.
sub arguments {
    my ($inside) = @_;
    my @args;
    my $depth = 0;
    my $current = "";
    while ($inside =~ /\G($str|$chr|[(){}\[\]]|,|[^"\x27(){}\[\],]+)/gc) {
        my $t = $1;
        if ($t eq "(" || $t eq "{" || $t eq "[") { $depth++; }
        elsif ($t eq ")" || $t eq "}" || $t eq "]") { $depth--; }
        elsif ($t eq "," && $depth == 0) { push @args, $current; $current = ""; next; }
        $current .= $t;
    }
    push @args, $current if $current =~ /\S/ || @args;
    return @args;
}

# Whether an argument spells a key by hand: a literal outside every keys:: call.
sub hand_spelled {
    my ($arg) = @_;
    1 while $arg =~ s/\bkeys::\w+\s*$parens//;
    return $arg =~ /$str/;
}

sub report {
    my ($file, $text, $at, $what) = @_;
    my $line = 1 + (substr($text, 0, $at) =~ tr/\n//);
    my $source = (split /\n/, $text, -1)[$line - 1];
    $source =~ s/^\s+//;
    print STDERR "$file:$line: $what: $source\n";
    $failures++;
}

for my $file (@ARGV) {
    open(my $fh, "<", $file) or die "$file: $!";
    my $text = without_comments(do { local $/; <$fh> });
    close $fh;

    while ($text =~ /(\.|->)?\b(read|write|has|deleteKey|keys|hasSection|eraseSection)\s*$parens/g) {
        my ($member, $name, $call, $at) = ($1, $2, $+{p}, $-[0]);
        my @args = arguments(substr($call, 1, -1));
        if (defined $member) {
            if ($name =~ /^(?:read|write|has|deleteKey)$/ && @args >= 2) {
                report($file, $text, $at, "store section spelled by hand") if hand_spelled($args[0]) && $args[0] =~ /^\s*$str\s*$/;
                report($file, $text, $at, "store key spelled by hand (name it in store/key_schema.hpp)") if hand_spelled($args[1]);
            } elsif ($name =~ /^(?:keys|hasSection|eraseSection)$/ && @args == 1) {
                report($file, $text, $at, "store section spelled by hand") if $args[0] =~ /^\s*$str\s*$/;
            }
        } elsif ($name =~ /^(?:read|has)$/ && @args == 1 && hand_spelled($args[0])) {
            report($file, $text, $at, "store key spelled by hand (name it in store/key_schema.hpp)");
        }
    }
    while ($text =~ /\+\s*"[A-Za-z0-9]*$suffix"/g) {
        report($file, $text, $-[0], "per-port key built by hand (use its keys:: function)");
    }
}
exit($failures > 0 ? 1 : 0);
' || {
    echo "check-keys: store keys spelled by hand; name them in src/core/store/key_schema.hpp" >&2
    exit 1
}
echo "check-keys: every store key in $core is named in the key schema"
