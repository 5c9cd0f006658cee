-r keeps remarks; combined letters -rsq act together.
=== args
-rsq main.asm
=== file main.asm
  mov a,b ; copy
; alone
=== out
  mov a,b ; copy
; alone
