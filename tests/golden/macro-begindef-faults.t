A #begindef whose header fails reads no body: after "syntax" (X=1),
"missing argument" or "redefined macro" the lines that follow are ordinary
lines and the #enddef is stray. A report made by the expansion of a body
line does not stop the body: the line is stored as the expansion left it
(BAD). A #begindef in disabled text examines no header but reads its body to
its #enddef: the "#" lines in it are reported and not dispatched (the #if
would otherwise nest), text after that #enddef is "syntax", and nothing is
defined.
=== args
main.asm
=== file main.asm
#define V 2
#define M(a) a
#begindef X=1
body line V
#enddef
#begindef
#enddef
#begindef M
#enddef
#begindef BAD
M(1 a
#enddef
BAD
#ifdef NOPE
#begindef HIDDEN
#if 1
#endif
#enddef trailing
#endif
#ifdef HIDDEN
hidden defined
#endif
end
=== out
body line 2
M(1 a
end
=== stdout
Working...
main.asm:3: syntax
main.asm:5: enddef without begindef
main.asm:6: missing argument
main.asm:7: enddef without begindef
main.asm:8: redefined macro
main.asm:9: enddef without begindef
main.asm:11: syntax
main.asm:16: #directive in macro-definition
main.asm:17: #directive in macro-definition
main.asm:18: syntax
summary: 10 error(s)
=== status
255
