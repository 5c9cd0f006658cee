The name may follow the keyword directly, blanks and tabs may stand before
and after the "#" and before the name, and blanks after the closing
delimiter are accepted.
=== args
main.asm
=== file main.asm esc
#include"a.inc"
#include<b.inc>
  #  include \x09 "a.inc"
#include\x09<b.inc>
#include "a.inc" \x09 
end
=== file a.inc
in a
=== file sysinc/1/b.inc
in b
=== out
in a
in b
in a
in b
in a
end
=== stdout
Working...
done, no errors
