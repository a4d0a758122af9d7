# Reports the string literals beyond ASCII that lack the suffix _cp, and so would reach the screen as garbage.
# One that is meant for the host says so with the comment "// UTF-8" on the line where it ends.
use strict;
use warnings;

my $comment   = qr{//[^\n]*|/\*.*?\*/}s;
my $number    = qr{\b\d[\w.']*};
my $character = qr{'(?:[^'\\]|\\.)+'};
my $string    = qr{R"(?<fence>\w*)\(.*?\)\k<fence>"|"(?:[^"\\]|\\.)*"}s;

my $status = 0;
for my $path (@ARGV) {
    open my $file, '<', $path or die "$path: $!\n";
    my $source = do { local $/; <$file> };

    # Adjacent literals are one, and share a prefix or suffix.
    while ($source =~ /$comment|$number|$character|(?<text>U?$string(?:\s*U?$string)*)(?<suffix>_cp)?/g) {
        my ($text, $suffix, $end) = ($+{text}, $+{suffix}, pos $source);
        next if !defined $text || $suffix || $text =~ /^U/ || $text !~ /[^\x00-\x7F]/;
        next if substr($source, $end) =~ m{\A[^\n]*// UTF-8};
        my $line = 1 + (substr($source, 0, $end) =~ tr/\n//);
        print STDERR "$path:$line: this literal needs the suffix _cp: $text\n";
        $status = 1;
    }
}
exit $status;
