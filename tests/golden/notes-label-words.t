With --notes, "unknown specialfunction" shows the word that is no command
(a lone '%' too) with the commands there are, and "\",\" expected" what
came after a command instead.
=== args
--notes main.asm
=== file main.asm
a %%pusj%%
b %%push%pop%%
c %%push pop%%
d %%pop,pop%%
=== out
a 
b 
c 
d 
=== stdout
Working...
main.asm:1: unknown specialfunction
main.asm:1: note: "pusj" is no command; the commands are next, ptop, push, pop, plast, pcur, swap
main.asm:2: unknown specialfunction
main.asm:2: note: "%" is no command; the commands are next, ptop, push, pop, plast, pcur, swap
main.asm:3: "," expected
main.asm:3: note: expected "," or "%%" after "push", found " pop%%"
main.asm:3: unknown specialfunction
main.asm:3: note: " pop" is no command; the commands are next, ptop, push, pop, plast, pcur, swap
main.asm:4: specialstack undeflow
summary: 5 error(s)
=== status
255
